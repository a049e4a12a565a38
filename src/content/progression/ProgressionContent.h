#pragma once

class MainScene;

/// Registers the feature's templates and phase descriptors.
void RegisterProgressionContent();
/// Adds its managers, scenery and screens.
void AddProgressionToScene(MainScene& scene);
