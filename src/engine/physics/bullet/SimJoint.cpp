/*
 * Turns a six-axis joint into rows for Bullet's constraint solver, measuring A's position and
 * rotation in B's joint frame. FollowHeldEnd has to run before each step, because getInfo2 uses
 * the move and speed it stores. getInfo1 tells the solver how many rows to reserve, and getInfo2
 * fills them through RowWriter. Angular limits are converted once, in the constructor, to the unit
 * in which getInfo2 measures the turn.
 */
#include "engine/physics/bullet/SimJoint.h"

#include <algorithm>
#include <cmath>

namespace {

using Motion = JointAxis::Motion;

/// How an axis returns to where it should be.
struct Recovery {
    /// Share of the error mended per second.
    double rate;
    /// Units or radians per second.
    double maxSpeed;
    /// 0 is rigid.
    double softness;
};

constexpr Recovery LinearRecovery{12, 6, 0};
/// Softer than the linear axes, so that a chain forced past its limits bends rather than tears.
constexpr Recovery AngularRecovery{10, 1, 0.02};
/// A held end that moves faster, in units per second, was teleported: projection brings the rest, without a whip.
constexpr double MaxFollowSpeed = 40;
constexpr float HalfTurnDegrees = 180;

struct Jacobian {
    btVector3 linear;
    btVector3 angularA;
    btVector3 angularB;
};

/// Fills the solver's rows, one for a locked axis and two for a limited one.
class RowWriter {
public:
    explicit RowWriter(btTypedConstraint::btConstraintInfo2& info) : info(info) {}

    // A row's speed is the wanted rate of change of `value`. With a rate of 12, a locked axis off
    // by 0.1 is driven back at 1.2; `drive` is added after the cap and counts for locked axes
    // only.
    void Add(const JointAxis& axis, const Jacobian& jacobian, double value, const Recovery& recovery,
             double drive = 0) {
        const auto mend = [&](double error) {
            return std::clamp(error * recovery.rate, -recovery.maxSpeed, recovery.maxSpeed);
        };
        if (axis.motion == Motion::Locked) {
            Write(jacobian, mend(-value) + drive, -SIMD_INFINITY, SIMD_INFINITY, recovery.softness);
        } else if (axis.motion == Motion::Limited) {
            // Short of a limit, the row allows the speed that would just reach it within this step.
            const double toLow = axis.low - value;
            const double toHigh = axis.high - value;
            // The low row can only push up and the high row only down. With low = 0, value = 0.3
            // and 60 steps a second, the low row acts only on speeds below -18, which would pass
            // the limit within the step.
            Write(jacobian, toLow > 0 ? mend(toLow) : toLow * info.fps, 0, SIMD_INFINITY, recovery.softness);
            Write(jacobian, toHigh < 0 ? mend(toHigh) : toHigh * info.fps, -SIMD_INFINITY, 0, recovery.softness);
        }
    }

private:
    void Write(const Jacobian& jacobian, double speed, double minImpulse, double maxImpulse, double softness) {
        for (int i = 0; i < 3; ++i) {
            info.m_J1linearAxis[offset + i] = jacobian.linear[i];
            info.m_J2linearAxis[offset + i] = -jacobian.linear[i];
            info.m_J1angularAxis[offset + i] = jacobian.angularA[i];
            info.m_J2angularAxis[offset + i] = -jacobian.angularB[i];
        }
        info.m_constraintError[offset] = speed;
        info.m_lowerLimit[offset] = minImpulse;
        info.m_upperLimit[offset] = maxImpulse;
        info.cfm[offset] = softness;
        offset += info.rowskip;
    }

    btTypedConstraint::btConstraintInfo2& info;
    int offset = 0;
};

/// Restates limits in degrees as twice the quaternion part, which is nearly radians for small angles.
JointAxis ToQuaternionLimits(const JointAxis& axis) {
    if (axis.motion != Motion::Limited) {
        return axis;
    }
    if (axis.low <= -HalfTurnDegrees && axis.high >= HalfTurnDegrees) {
        return JointAxis::Free();
    }
    const auto convert = [](float degrees) {
        // 90 degrees gives 2 * sin(45 degrees) = 1.414. Beyond a half turn the sine would fall
        // again, hence the clamp.
        return static_cast<float>(2 * std::sin(btRadians(std::clamp(degrees, -HalfTurnDegrees, HalfTurnDegrees)) / 2));
    };
    return JointAxis::Limited(convert(axis.low), convert(axis.high));
}

// Must agree with what RowWriter::Add writes for each motion, as the solver reserves this many
// rows. Six limited axes make 12, the size of `impulses`.
int CountRows(const SimJoint::Axes& axes) {
    int rows = 0;
    for (const JointAxis& axis : axes) {
        rows += axis.motion == Motion::Locked ? 1 : axis.motion == Motion::Limited ? 2 : 0;
    }
    return rows;
}

}  // namespace

SimJoint::SimJoint(SimBody& a, SimBody& b, const btTransform& frameA, const btTransform& frameB, const Axes& linear,
                   const Axes& angular)
    : btTypedConstraint(D6_CONSTRAINT_TYPE, a, b), frameA(frameA), frameB(frameB), linear(linear) {
    std::ranges::transform(angular, this->angular.begin(), ToQuaternionLimits);
}

bool SimJoint::IsStiff() const {
    return std::ranges::none_of(angular, [](const JointAxis& axis) { return axis.motion == Motion::Free; });
}

btVector3 SimJoint::Separation() const {
    const btTransform worldB = m_rbB.getWorldTransform() * frameB;
    btVector3 excess = worldB.invXform(m_rbA.getWorldTransform() * frameA.getOrigin());
    for (int i = 0; i < 3; ++i) {
        if (linear[i].motion == Motion::Free) {
            excess[i] = 0;
        } else if (linear[i].motion == Motion::Limited) {
            // Leaves the part beyond the limits: 1.5 against -1..1 gives 0.5, and a value inside
            // gives 0.
            excess[i] -= btClamped<double>(excess[i], linear[i].low, linear[i].high);
        }
    }
    return worldB.getBasis() * excess;
}

void SimJoint::FollowHeldEnd(double seconds) {
    heldMove = A().ShiftAt(m_rbA.getWorldTransform() * frameA.getOrigin()) -
               B().ShiftAt(m_rbB.getWorldTransform() * frameB.getOrigin());
    // With two dynamic ends nothing is held. Over 1/60 s, moves longer than 0.667 are dropped, and
    // the whole offset then counts as ordinary error.
    if ((A().IsDynamic() && B().IsDynamic()) || heldMove.length() > MaxFollowSpeed * seconds) heldMove.setZero();
    followVelocity = -heldMove / seconds;
}

void SimJoint::getInfo1(btConstraintInfo1* info) {
    info->m_numConstraintRows = CountRows(linear) + CountRows(angular);
    info->nub = 0;
}

void SimJoint::getInfo2(btConstraintInfo2* info) {
    const btTransform worldA = m_rbA.getWorldTransform() * frameA;
    const btTransform worldB = m_rbB.getWorldTransform() * frameB;
    const btVector3 armA = worldA.getOrigin() - m_rbA.getCenterOfMassPosition();
    const btVector3 armB = worldB.getOrigin() - m_rbB.getCenterOfMassPosition();
    const btVector3 offset = worldA.getOrigin() - worldB.getOrigin();
    RowWriter rows(*info);

    for (int i = 0; i < 3; ++i) {
        const btVector3 axis = worldB.getBasis().getColumn(i);
        // `followVelocity` closes the held move within one step, so it is taken out of the error;
        // otherwise it would be mended twice.
        const btVector3 error = linear[i].motion == Motion::Locked ? offset - heldMove : offset;
        rows.Add(linear[i], {axis, armA.cross(axis), armB.cross(axis)}, error.dot(axis), LinearRecovery,
                 followVelocity.dot(axis));
    }

    btQuaternion turn;
    worldB.getBasis().transposeTimes(worldA.getBasis()).getRotation(turn);
    // q and -q are the same rotation; w >= 0 picks the shorter way. A turn of 350 degrees about x
    // then reads as -10 degrees, about -0.174 once doubled.
    if (turn.w() < 0) {
        turn = -turn;
    }
    const btVector3 parts(turn.x(), turn.y(), turn.z());
    for (int i = 0; i < 3; ++i) {
        const btVector3& unit = btMatrix3x3::getIdentity()[i];
        // The gradient of `2 * parts[i]` with respect to angular velocity, which keeps the row's
        // speed the true rate of that value at any turn. At rest w is 1 and the parts are 0, so it
        // is B's own axis.
        const btVector3 axis = worldB.getBasis() * (unit * turn.w() + parts.cross(unit));
        rows.Add(angular[i], {btVector3(0, 0, 0), axis, axis}, 2 * parts[i], AngularRecovery);
    }
}
