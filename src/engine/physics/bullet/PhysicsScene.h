#pragma once

// The headers of this folder include Bullet's, and are for the sources of `engine/physics` alone.

#include <array>
#include <memory>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/bullet/ContactEvents.h"
#include "engine/physics/bullet/SimActor.h"

class ConfigurableJoint;

/// All running colliders, bodies and joints, in the order in which they began to run, which keeps results repeatable.
class PhysicsScene {
public:
    PhysicsScene();
    static PhysicsScene& Current();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    int BodyCount() const { return int(bodies.size()); }
    void Add(ConfigurableJoint& joint);
    void Remove(ConfigurableJoint& joint);

    void Step(double seconds);
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask);

    void SetLayersCollide(int first, int second, bool collide);
    LayerMask LayersTouching(int layer) const { return layerMatrix.at(layer); }
    SimWorld& World() { return world; }
    /// Takes a body's joints out of the world; they come back when both their bodies are there.
    void ReleaseJoints(const SimBody& body);

private:
    struct JointEntry {
        ConfigurableJoint* component;
        Ref<Rigidbody> ownBody{};
        std::unique_ptr<SimJoint> sim{};
    };

    void Assign(SimCollider& collider);
    void Load(JointEntry& joint);
    void Release(JointEntry& joint);
    void PullMoved();

    SimWorld world;
    ContactEvents events;
    std::vector<SimCollider*> colliders;
    std::vector<SimActor*> bodies;
    std::vector<JointEntry> joints;
    std::array<LayerMask, Layers::Count> layerMatrix;
};
