#pragma once

#include "engine/Core.h"

/// A holder that takes a dish to the finish. The present order flow does not drive it.
class LevelOrder : public Component {
public:
    /// Back to where it was created.
    void ResetPosition();
    void MoveOrderToFinish(float delay);
    void ShowCustomerEmoji();
    /// Confetti before the camera.
    void PlayParticles();
    void Launch() {}
    void SetCameraPosition() {}
    Task GiveDishToCustomer();

    Ref<Node> StartDishPosition() const { return startDishPosition; }

    Ref<Node> dishGiveFinalPosition, startDishPosition;
    Prefab<> confettiPrefab;

private:
    void OnCreate() override;

    Ref<Node> cameraTransform;
    Vec3 startPosition;
    Quat startRotation;
};
