#pragma once

#include "engine/Core.h"

class Camera;
class TeaBank;

/// The stretch of counter at which a customer orders and is served.
class OrderTable : public Component {
public:
    Vec3 GetOrderAnchor() const { return orderAnchor->Position(); }
    Ref<Camera> GetEyeAnchor() const { return eyeAnchor; }

    /// Where the queue stands.
    Ref<Node> orderAnchor;
    Ref<Camera> eyeAnchor;
    Ref<TeaBank> teaBank;
};
