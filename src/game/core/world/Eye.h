#pragma once

#include "engine/render/Camera.h"
#include "game/core/Singleton.h"

/// Carries the main camera from one anchor camera to the next.
class Eye : public Singleton<Eye> {
public:
    Camera& MainCamera() const { return *mainCamera; }
    Node& RoadmapPosition() const { return *roadmapPosition; }
    Node& StartButtonPosition() const { return *startButtonPosition; }

    /// Takes the anchor's pose and lens, with a whoosh that suits `duration` even when it moves at once.
    /// Moves may overlap: the newest wins.
    void DoCamera(Ref<Camera> camera, float duration, bool immediately);
    /// Makes the cameras draw to the screen again.
    void UpdateCamera();
    /// A still picture as wide as the rectangle, in the screen's proportions.
    TexturePtr TakeSnapshot(Rect windowRect);

    Ref<Camera> snapshotCamera;
    /// The world points over which the roadmap and the start button place themselves.
    Ref<Node> roadmapPosition;
    Ref<Node> startButtonPosition;

protected:
    void Setup() override { mainCamera = Self().Require<Camera>(); }

private:
    Ref<Camera> mainCamera;
};
