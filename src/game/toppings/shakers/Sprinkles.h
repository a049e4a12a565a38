#pragma once

#include "engine/Core.h"
#include "engine/physics/ContactListeners.h"

class Rigidbody;

/// One piece of topping: it falls, bounces, and ends as a still part of the dish.
class Sprinkles : public Component, public CollisionListener, public TriggerListener {
public:
    /// Creates one of the templates, by chance, level with `mouth` and within `radius` of it.
    static Node& CreateNear(const std::vector<Prefab<>>& templates, Vec3 mouth, float radius);

    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

    /// The downward impulse that it starts with.
    float startForce = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    bool BouncesOff(const Node& other) const;
    void Stick();

    Ref<Rigidbody> body;
    bool _isStarted = false;
};
