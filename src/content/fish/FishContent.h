#pragma once

class MainScene;

/// Registers the feature's templates and phase descriptors.
void RegisterFishContent();
/// Adds its managers, scenery and screens.
void AddFishToScene(MainScene& scene);
