#pragma once

class MainScene;

/// Registers the feature's templates and phase descriptors.
void RegisterRollingContent();
/// Adds its managers, scenery and screens.
void AddRollingToScene(MainScene& scene);
