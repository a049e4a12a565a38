#pragma once

class MainScene;

/// Adds the screens of the three fish mini-games, and their two tutorial overlays.
void AddFishScreens(MainScene& scene);
