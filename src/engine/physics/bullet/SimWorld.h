#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/bullet/SimBody.h"
#include "engine/physics/bullet/SimJoint.h"

class btPersistentManifold;

/// Bullet's world, with what it lacks for ropes and thin pieces: joints that remember their load, projection of
/// stretched joints, a guard against tunnelling, and damping that lets piles fall asleep. Owns no body or joint.
class SimWorld {
public:
    SimWorld();
    ~SimWorld();

    void Add(SimBody& body, const btVector3& gravity);
    /// Wakes whatever lay against the body. Its joints must have been removed.
    void Remove(SimBody& body);
    void Add(SimJoint& joint, bool bodiesCollide);
    void Remove(SimJoint& joint);
    /// Puts a body elsewhere. It wakes at the next step only if that changed its place among its neighbours.
    void Shift(SimBody& body, const btTransform& pose);

    /// Does nothing and gives false when every body is asleep.
    bool Step(double seconds);

    /// The bodies that the last step moved or put to sleep.
    std::span<SimBody* const> Moved() const { return awake; }
    std::span<btPersistentManifold* const> Manifolds() const;

private:
    struct Parts;

    void WakeDisturbed();
    void Simulate(double seconds);
    void CollectAwake();
    void FindSupports();
    void ProjectJoints();
    void StopAtSurfaces(SimBody& body);

    std::unique_ptr<Parts> parts;
    std::vector<SimBody*> dynamicBodies;
    std::vector<SimBody*> awake;
    std::vector<SimBody*> shifted;
    std::vector<SimJoint*> joints;
};
