#pragma once

#include "engine/math/Vec3.h"

class Collider;

/// The beginning of a contact, as one side sees it.
struct Collision {
    Collider& other;
    Vec3 point;
    /// Away from the other collider.
    Vec3 normal;
    /// The other's velocity less our own, just before they met.
    Vec3 relativeVelocity;
};

/// For a running component on a collider's node or on its body's. Called after the physics step; it may destroy,
/// move or switch off anything.
class CollisionListener {
public:
    virtual ~CollisionListener() = default;
    virtual void OnCollisionEnter(const Collision& collision) = 0;
};

/// Like `CollisionListener`, on either side of a trigger. One of the two colliders must have a body, kinematic or not.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter(Collider& other) = 0;
    /// Not called when either side was switched off or destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}
};
