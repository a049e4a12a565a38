#pragma once

class MainScene;

void RegisterDayMapTemplates();
/// The day's row of levels: at the top of the pause screen, and of the win screen.
void AddDayMaps(MainScene& scene);
