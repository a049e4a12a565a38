#pragma once

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <array>

#include "engine/physics/JointAxis.h"
#include "engine/physics/bullet/SimBody.h"

/// A six-axis joint. Bullet's own measures Euler angles and flips at 90 degrees, which a folding rope passes all the
/// time; this one limits the parts of the relative quaternion and has no such pose.
class SimJoint : public btTypedConstraint {
public:
    using Axes = std::array<JointAxis, 3>;
    static constexpr int MaxRows = 12;

    /// The frames are in their bodies' spaces and coincide at rest.
    SimJoint(SimBody& a, SimBody& b, const btTransform& frameA, const btTransform& frameB, const Axes& linear,
             const Axes& angular);

    SimBody& A() const { return SimBody::Of(&m_rbA); }
    SimBody& B() const { return SimBody::Of(&m_rbB); }
    /// True when the joint resists bending, which takes more solver work than a rope's.
    bool IsStiff() const;
    /// How far A's anchor is outside the place allowed to it, in world space.
    btVector3 Separation() const;
    /// Before each step: turns the move of a held end into a speed for the other, so that a rope swings after a hand.
    void FollowHeldEnd(double seconds);

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

    /// The last step's impulse of each row: the solver's first guess for the next.
    std::array<double, MaxRows> impulses{};

private:
    btTransform frameA;
    btTransform frameB;
    Axes linear;
    Axes angular;
    /// The move of A's anchor against B's that code made, and the speed that makes up for it.
    btVector3 heldMove{0, 0, 0};
    btVector3 followVelocity{0, 0, 0};
};
