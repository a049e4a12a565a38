#pragma once

class MainScene;

/// Registers the feature's templates and phase descriptors.
void RegisterToppingsContent();
/// Adds its managers, scenery and screens.
void AddToppingsToScene(MainScene& scene);
