#pragma once

class MainScene;

/// Registers the feature's templates and phase descriptors.
void RegisterIdleContent();
/// Adds its managers, scenery and screens.
void AddIdleToScene(MainScene& scene);
