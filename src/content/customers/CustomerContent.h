#pragma once

class MainScene;

/// Registers the feature's templates and phase descriptors.
void RegisterCustomerContent();
/// Adds its managers, scenery and screens.
void AddCustomerToScene(MainScene& scene);
