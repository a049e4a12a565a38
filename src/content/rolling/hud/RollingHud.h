#pragma once

class MainScene;

/// Registers the templates of the panel's items and the stash's icons.
void RegisterRollingHud();
/// Adds the rolling screen, the ingredient panel with its icons, the boost and the stash.
void AddRollingHud(MainScene& scene);
