#pragma once

#include <cstdint>
#include <memory>

#include "engine/physics/bullet/SimShape.h"

class Collider;
class Node;
class Rigidbody;
class SimActor;

/// The simulation's record of a running `Collider`.
class SimCollider {
public:
    explicit SimCollider(Collider& component);

    /// The shape where the node stands now; null at zero scale. A change of size makes a new one.
    const std::shared_ptr<SimShape>& Shape();
    /// After a change of the component or of the bodies above it.
    void Invalidate();
    /// Whether the node moved, changed its layer or was invalidated since the last call.
    bool TakeChange();

    Collider& component;
    Node& node;
    /// The body it belongs to, as of the last step.
    Rigidbody* body = nullptr;
    /// The actor that it makes solid, which is `obstacle` when it has no body.
    SimActor* actor = nullptr;
    std::shared_ptr<SimActor> obstacle;
    /// The node's version when triggers were last tested; see `ContactEvents`.
    std::uint32_t testedVersion = 0;

private:
    std::shared_ptr<SimShape> shape;
    Vec3 scale;
    /// Node versions start at 1, so 0 stands for "never".
    std::uint32_t placedVersion = 0;
    std::uint32_t seenVersion = 0;
    int seenLayer = 0;
};
