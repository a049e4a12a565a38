#pragma once

class MainScene;

/// Registers the backdrops and the day map's templates.
void RegisterCoreContent();
/// Adds the sound, the day map, the tutorial tip and the no-internet popup.
void AddCoreToScene(MainScene& scene);
