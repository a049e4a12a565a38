#pragma once

#include "engine/Core.h"

class Camera;
class PlayerRoll;

/// Keeps the main camera at an offset from the rig, and further back as the roll grows.
class CameraTarget : public Component {
public:
    /// Starts the camera towards the anchor.
    void Prepare();
    /// Flies it there; done when it has arrived.
    Task SetCameraPosition();
    void SetActive(bool active) { SetEnabled(active); }
    /// Measures growth from the largest roll that it has been set up with.
    void Setup(PlayerRoll& playerRoll);
    void SetupOffset();
    float GetRadius() const;
    /// Also eases the pull-back on by one step.
    Vec3 CalculateCamPos();

    /// Widens the view by a percentage of the anchor's, over some seconds.
    void UpdateSpeed(float percentOfBoost, float speedOfUpdate);
    /// The shakes of picking up an obstacle, and of landing.
    void Noise();
    void Drop(float strenght);

    /// From the rig to the camera. Left zero, it is measured when the follower is created.
    Vec3 cameraOffset;
    float defaultHeightLevel = 0;
    /// How far the camera backs off for each unit that the radius grows.
    float radiusChangeFactor = 0;
    /// The share of the remaining pull-back that it covers in a step.
    float lerpSpeed = 0;
    Ref<Camera> eyeAnchor;

private:
    void OnCreate() override;
    void OnLateUpdate() override { camera->SetPosition(CalculateCamPos()); }

    Ref<PlayerRoll> player;
    Ref<Node> camera;
    float startingRadius = 0;
    /// The pull-back aimed at, and the one reached.
    float radius = 0;
    Vec3 displacement;
};
