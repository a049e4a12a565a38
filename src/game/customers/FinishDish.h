#pragma once

#include "engine/Core.h"

/// The plate on which the pieces of a cut roll are served.
class FinishDish : public Component {
public:
    /// Brings the camera over and drops the pieces onto their slots; done when the last has landed.
    /// Pieces beyond the last slot are stacked on the first ones.
    Task Serving(std::vector<Ref<Node>> rolls);
    /// Only starts the camera on its way.
    Task Prepare();
    /// Turns the scene's light to the serving angle during the second half of the camera's move.
    Task FixingLight(Tween tweener);

    const std::vector<Ref<Node>>& DefaultSoucesTransforms() const { return _defaultSoucesTransforms; }

    /// The pose of the serving view, and its field of view if it carries a camera.
    Ref<Node> cameraPosition;
    /// Its children are the slots, in order. A piece takes the pose and the scale of its slot.
    Ref<Node> rollsRoot;
    Prefab<> fxLandingRoll;
    /// Where sauce dishes go when the player has chosen no plate.
    std::vector<Ref<Node>> _defaultSoucesTransforms;
    /// How far above the piece beneath it a stacked one lies.
    float stackHeight = 2;

private:
    Tween MoveCamera();
    void OnLanded(Node& roll);
};
