#pragma once

class MainScene;

void RegisterDayMapTemplates();
/// The day's row of levels, for the win screen. That of the start screen is in no composition: the roadmap is there.
void AddDayMaps(MainScene& scene);
