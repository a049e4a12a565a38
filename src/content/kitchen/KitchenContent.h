#pragma once

class MainScene;

/// Registers the feature's templates and phase descriptors.
void RegisterKitchenContent();
/// Adds its managers, scenery and screens.
void AddKitchenToScene(MainScene& scene);
