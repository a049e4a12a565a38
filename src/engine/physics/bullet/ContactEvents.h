#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Ref.h"

class Collider;
class SimCollider;
class SimWorld;

/// Finds the contacts and overlaps that a step began or ended, and tells the listeners once the step is over.
class ContactEvents {
public:
    void FindCollisions(const SimWorld& world);
    void FindTriggers(std::span<SimCollider* const> colliders, std::span<const LayerMask> layerMatrix);
    void Deliver();

private:
    /// Two colliders, the lower id first.
    using Pair = std::pair<ObjectId, ObjectId>;

    struct Notice {
        enum class Kind { Collision, TriggerEnter, TriggerExit };

        Kind kind;
        Ref<Collider> own;
        Ref<Collider> other;
        Vec3 point{};
        Vec3 normal{};
        Vec3 relativeVelocity{};
    };

    struct Overlap {
        Pair pair;
        Ref<Collider> trigger;
        Ref<Collider> other;
    };

    static Pair PairOf(const Collider& a, const Collider& b);
    bool IsInside(SimCollider& trigger, SimCollider& other) const;
    /// Posts the differences from the last step's overlaps.
    void Compare(std::vector<Overlap> now);
    /// Queues it for both sides.
    void Post(const Notice& notice);
    static void Deliver(const Notice& notice);

    /// Sorted.
    std::vector<Pair> touching;
    std::vector<Pair> overlappingPairs;
    /// In the order found, which unlike that of the ids is the same in every run.
    std::vector<Overlap> overlaps;
    std::vector<Notice> notices;
};
