#pragma once

class MainScene;

void RegisterDayMapTemplates();
/// The day's row of levels: at the top of the start screen, and of the progress screen.
void AddDayMaps(MainScene& scene);
