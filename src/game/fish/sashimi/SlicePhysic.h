#pragma once

#include "engine/Core.h"

class Rigidbody;

/// Makes a cut strip a chain of bodies, one for each section, and redraws the strip from them.
/// Disabled, its links are frozen; enabled again, all of them are free, unless a dropped strip is falling whole.
class SlicePhysic : public Component {
public:
    struct Chain {
        Vec3 AR() const { return position + rotation * (a + Vec3::Right * halfWidth); }
        Vec3 BR() const { return position + rotation * (b + Vec3::Right * halfWidth); }
        Vec3 AL() const { return position + rotation * (a - Vec3::Right * halfWidth); }
        Vec3 BL() const { return position + rotation * (b - Vec3::Right * halfWidth); }

        Ref<Rigidbody> rigidbody;
        /// The section's top and bottom, from its centre.
        Vec3 a, b;
        /// The pose that is drawn, which trails the body's.
        Vec3 position;
        Quat rotation;
        /// From the strip's pivot, once that has been recentred.
        Vec3 offset;
        float halfWidth = 0;
    };

    /// Adds a link for the section with top `a` and bottom `b`. It is held, like the far end; those between are free.
    void AddChain(Vec3 a, Vec3 b, float width, float lenght);
    /// Moves the node to the middle of the links, which stay where they are drawn.
    void RecanculatePivot();
    /// Lets the strip fall from where it is, and enables it. Once its links have settled into their joints, it falls
    /// whole, frozen, which costs next to nothing, until its lowest link is down to `freeHeight` (world y); then the
    /// links are free again, at the speed of the fall, and the strip freezes itself once it has come to rest.
    void Drop(float freeHeight);

    /// The far end, which was cut first.
    Ref<Rigidbody> LastRigdbody() const { return lastRigdbody; }
    /// The link at the knife.
    Ref<Rigidbody> FirstRigdbody() const { return firstRigdbody; }

    /// The newest comes first, in all three.
    std::vector<Chain> chains;
    std::vector<Vec3> pointsA, pointsB;
    float width = 0;

protected:
    void OnEnable() override { SetKinematic(fall && fall->whole); }
    void OnDisable() override { SetKinematic(true); }

private:
    /// A dropped strip's way down.
    struct Fall {
        float freeHeight = 0;
        /// Left to fall with free links before falling whole.
        float freeSeconds = 0;
        bool whole = false;
        /// Units per second, downwards, while it falls whole.
        float speed = 0;
    };

    void OnPhysicsStep() override;
    /// Freezes the links once they have settled, moves them down a step's worth of falling, and frees them near the
    /// bottom.
    void FallOn();
    float LowestLink() const;
    bool IsStill() const;

    /// Late, so that it has the last word over the slab, which redraws the strip flat at each cut.
    void OnLateUpdate() override;
    void SetKinematic(bool kinematic);
    void Redraw();

    Ref<Rigidbody> lastRigdbody;
    Ref<Rigidbody> firstRigdbody;
    /// While a dropped strip is on its way down.
    std::optional<Fall> fall;
    bool dropped = false;
    /// Steps in a row that a dropped strip has lain still.
    int stillSteps = 0;
};
