#pragma once

class MainScene;

/// Registers the feature's templates and phase descriptors.
void RegisterScreensContent();
/// Adds its managers, scenery and screens.
void AddScreensToScene(MainScene& scene);
