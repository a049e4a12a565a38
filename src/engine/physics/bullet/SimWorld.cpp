#include "engine/physics/bullet/SimWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet/PairCulling.h"

namespace {

constexpr int SolverIterations = 8;
constexpr double SolvedResidual = 1e-8;
constexpr double AllowedOverlap = 0.005;
constexpr double MinBounceSpeed = 2;
/// Parts into which a step is cut while a joint that resists bending is awake.
constexpr int StiffSubsteps = 3;
/// Share of a joint's last impulse that the solver starts from.
constexpr double JointWarmStart = 0.85;
/// Least inertia of a jointed body for each unit of mass. Small links with their true inertia spin up and shake a
/// chain.
constexpr double MinLinkInertia = 0.35;
constexpr int ProjectionSweeps = 48;
/// A joint may gape this much, in world units, before projection closes it.
constexpr double ProjectionSlack = 0.002;
/// A body is stopped with this share of its inner radius outside a surface, so that the next step finds a contact.
constexpr double StopDepth = 0.9;

/// Bodies slower than these (units and radians per second) for `SleepSeconds` fall asleep.
constexpr double SleepSpeed = 0.3;
constexpr double SleepSpin = 1.5;
constexpr double SleepSeconds = 0.5;
/// Neighbours that code moves against each other by more than this in one step wake up.
constexpr double WakeDistance = 1e-4;
/// Rate per second at which a touching body loses spin: nothing rolls for ever.
constexpr double RollingDrag = 3;
/// Touching bodies slower than `SettleSpeed` lose speed and spin at these rates per second, as soft things do.
constexpr double SettleSpeed = 1;
constexpr double SettleDrag = 4;
constexpr double SettleSpinDrag = 8;

/// Bullet warm-starts contacts only. Without it for joints, a hanging chain sags under its own weight.
class WarmJointSolver : public btSequentialImpulseConstraintSolver {
    btScalar solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int bodyCount,
                                               btPersistentManifold** manifolds, int manifoldCount,
                                               btTypedConstraint** joints, int jointCount,
                                               const btContactSolverInfo& info, btIDebugDraw* drawer) override {
        ForEachJointRow(
            [this](btSolverConstraint& row, double& remembered) { Apply(row, remembered * JointWarmStart); });
        const btScalar result = btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyIterations(
            bodies, bodyCount, manifolds, manifoldCount, joints, jointCount, info, drawer);
        ForEachJointRow([](btSolverConstraint& row, double& remembered) { remembered = row.m_appliedImpulse; });
        return result;
    }

    void ForEachJointRow(auto visit) {
        SimJoint* joint = nullptr;
        int index = 0;
        for (int i = 0; i < m_tmpSolverNonContactConstraintPool.size(); ++i) {
            btSolverConstraint& row = m_tmpSolverNonContactConstraintPool[i];
            auto* owner = static_cast<SimJoint*>(static_cast<btTypedConstraint*>(row.m_originalContactPoint));
            index = owner == joint ? index + 1 : 0;
            joint = owner;
            visit(row, joint->impulses[index]);
        }
    }

    void Apply(btSolverConstraint& row, double impulse) {
        btSolverBody& a = m_tmpSolverBodyPool[row.m_solverBodyIdA];
        btSolverBody& b = m_tmpSolverBodyPool[row.m_solverBodyIdB];
        row.m_appliedImpulse = impulse;
        a.internalApplyImpulse(row.m_contactNormal1 * a.internalGetInvMass(), row.m_angularComponentA, impulse);
        b.internalApplyImpulse(row.m_contactNormal2 * b.internalGetInvMass(), row.m_angularComponentB, impulse);
    }
};

SimBody& BodyOf(const btBroadphaseProxy* proxy) {
    return SimBody::Of(static_cast<btCollisionObject*>(proxy->m_clientObject));
}

struct LayerFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const SimBody& a = BodyOf(first);
        const SimBody& b = BodyOf(second);
        return (a.IsDynamic() || b.IsDynamic()) && a.CanTouch(b);
    }
};

/// Finds the first fixed surface on a body's way.
struct SurfaceRay : btCollisionWorld::ClosestRayResultCallback {
    SurfaceRay(const SimBody& body, const btVector3& from, const btVector3& to)
        : ClosestRayResultCallback(from, to), body(body) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const SimBody& other = BodyOf(proxy);
        return !other.IsDynamic() && body.CanTouch(other) && body.checkCollideWith(&other);
    }

    const SimBody& body;
};

struct WakeOverlapping : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        BodyOf(proxy).activate();
        return true;
    }
};

/// Moves a body as far as its frozen axes and the surface under it allow; gives the move made.
btVector3 Nudge(SimBody& body, btVector3 move) {
    move -= body.supportNormal * std::min(0.0, move.dot(body.supportNormal));
    move *= body.getLinearFactor();
    body.getWorldTransform().getOrigin() += move;
    return move;
}

/// A joint being closed. Projection only shifts bodies, so the gap follows from their positions.
struct Gap {
    SimBody* a;
    SimBody* b;
    btVector3 restOffset;

    /// False when there was nothing to close.
    bool Close() const {
        btVector3 gap = a->getCenterOfMassPosition() - b->getCenterOfMassPosition() - restOffset;
        if (gap.length2() <= 4 * ProjectionSlack * ProjectionSlack) {
            return false;
        }
        gap *= 1 - ProjectionSlack / gap.length();
        const double shareOfA = a->getInvMass() / (a->getInvMass() + b->getInvMass());
        gap += Nudge(*a, -gap * shareOfA);
        if (b->IsDynamic()) {
            gap -= Nudge(*b, gap);
        }
        if (a->IsDynamic()) {
            Nudge(*a, -gap);
        }
        return true;
    }
};

void MakeLink(SimBody& body) {
    btVector3 inverseInertia = body.getInvInertiaDiagLocal();
    inverseInertia.setMin(btVector3(1, 1, 1) * body.getInvMass() / MinLinkInertia);
    body.setInvInertiaDiagLocal(inverseInertia);
    body.updateInertiaTensor();
    body.jointed = true;
    body.activate();
}

void WakeIfMovedApart(SimBody& a, SimBody& b) {
    if (!a.shifted && !b.shifted) return;
    const btVector3& point = (a.IsDynamic() ? a : b).getCenterOfMassPosition();
    if ((a.ShiftAt(point) - b.ShiftAt(point)).length2() > WakeDistance * WakeDistance) {
        a.activate();
        b.activate();
    }
}

void Settle(SimBody& body, double seconds) {
    if (!body.touching) {
        return;
    }
    body.setAngularVelocity(body.getAngularVelocity() / (1 + RollingDrag * seconds));
    if (body.getLinearVelocity().length2() < SettleSpeed * SettleSpeed) {
        body.setLinearVelocity(body.getLinearVelocity() / (1 + SettleDrag * seconds));
        body.setAngularVelocity(body.getAngularVelocity() / (1 + SettleSpinDrag * seconds));
    }
}

}  // namespace

struct SimWorld::Parts {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    LayerFilter filter;
    btDbvtBroadphase broadphase;
    WarmJointSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

SimWorld::SimWorld() : parts(std::make_unique<Parts>()) {
    gDeactivationTime = SleepSeconds;
    gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        return std::max(a->getRestitution(), b->getRestitution());
    };
    // Bullet's default keeps contacts only within 2 % of a shape's size, too little for small pieces to lie still.
    parts->dispatcher.setDispatcherFlags(btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
    parts->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&parts->filter);
    parts->dispatcher.setNearCallback(CollideIfClose);
    parts->world.setForceUpdateAllAabbs(false);

    btContactSolverInfo& solver = parts->world.getSolverInfo();
    solver.m_numIterations = SolverIterations;
    solver.m_linearSlop = AllowedOverlap;
    solver.m_restitutionVelocityThreshold = MinBounceSpeed;
    solver.m_splitImpulse = false;
    solver.m_leastSquaresResidualThreshold = SolvedResidual;
}

SimWorld::~SimWorld() = default;

std::span<btPersistentManifold* const> SimWorld::Manifolds() const {
    return {parts->dispatcher.getInternalManifoldPointer(),
            static_cast<std::size_t>(parts->dispatcher.getNumManifolds())};
}

void SimWorld::Add(SimBody& body, const btVector3& gravity) {
    body.setSleepingThresholds(SleepSpeed, SleepSpin);
    // This also clears the gyroscopic flag, which only adds wobble to pieces this small.
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(gravity);
    parts->world.addRigidBody(&body);
    if (body.IsDynamic()) {
        dynamicBodies.push_back(&body);
    }
}

void SimWorld::Remove(SimBody& body) {
    WakeOverlapping wake;
    const btBroadphaseProxy& proxy = *body.getBroadphaseHandle();
    parts->broadphase.aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, wake);
    parts->world.removeRigidBody(&body);
    std::erase(dynamicBodies, &body);
    std::erase(awake, &body);
    std::erase(shifted, &body);
}

void SimWorld::Add(SimJoint& joint, bool bodiesCollide) {
    parts->world.addConstraint(&joint, !bodiesCollide);
    joints.push_back(&joint);
    MakeLink(joint.A());
    MakeLink(joint.B());
}

void SimWorld::Remove(SimJoint& joint) {
    parts->world.removeConstraint(&joint);
    std::erase(joints, &joint);
    joint.A().activate();
    joint.B().activate();
}

void SimWorld::Shift(SimBody& body, const btTransform& pose) {
    body.shift = pose * body.getWorldTransform().inverse();
    body.shifted = true;
    shifted.push_back(&body);
    body.setCenterOfMassTransform(pose);
    parts->world.updateSingleAabb(&body);
}

bool SimWorld::Step(double seconds) {
    awake.clear();
    if (!shifted.empty()) WakeDisturbed();
    const bool anyAwake = std::ranges::any_of(dynamicBodies, &SimBody::IsAwake);
    if (anyAwake) Simulate(seconds);
    for (SimBody* body : shifted) body->shifted = false;
    shifted.clear();
    return anyAwake;
}

void SimWorld::WakeDisturbed() {
    const btBroadphasePairArray& pairs = parts->broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) WakeIfMovedApart(BodyOf(pairs[i].m_pProxy0), BodyOf(pairs[i].m_pProxy1));
    for (const SimJoint* joint : joints) WakeIfMovedApart(joint->A(), joint->B());
}

void SimWorld::Simulate(double seconds) {
    for (SimJoint* joint : joints) joint->FollowHeldEnd(seconds);
    for (SimBody* body : dynamicBodies) {
        body->startPosition = body->getCenterOfMassPosition();
        body->startVelocity = body->getLinearVelocity();
        body->startedAwake = body->isActive();
    }

    const bool stiff = std::ranges::any_of(joints, [](const SimJoint* joint) {
        return (joint->A().IsAwake() || joint->B().IsAwake()) && joint->IsStiff();
    });
    const int substeps = stiff ? StiffSubsteps : 1;
    for (int i = 0; i < substeps; ++i) {
        parts->world.stepSimulation(seconds / substeps, 0);
    }

    CollectAwake();
    FindSupports();
    for (SimBody* body : awake) {
        StopAtSurfaces(*body);
    }
    ProjectJoints();
    for (SimBody* body : awake) {
        Settle(*body, seconds);
    }
}

void SimWorld::CollectAwake() {
    for (SimBody* body : dynamicBodies) {
        if (body->isActive() || body->startedAwake) {
            body->supportNormal.setZero();
            body->touching = false;
            awake.push_back(body);
        }
    }
}

void SimWorld::FindSupports() {
    for (const btPersistentManifold* manifold : Manifolds()) {
        if (manifold->getNumContacts() == 0) {
            continue;
        }
        SimBody& a = SimBody::Of(manifold->getBody0());
        SimBody& b = SimBody::Of(manifold->getBody1());
        const btVector3& normal = manifold->getContactPoint(0).m_normalWorldOnB;
        a.touching = b.touching = true;
        if (!b.IsDynamic()) {
            a.supportNormal = normal;
        } else if (!a.IsDynamic()) {
            b.supportNormal = -normal;
        }
    }
}

void SimWorld::StopAtSurfaces(SimBody& body) {
    btVector3& position = body.getWorldTransform().getOrigin();
    const btVector3 move = position - body.startPosition;
    const double clearance = body.innerRadius * StopDepth;
    if (move.length2() <= clearance * clearance / 4 || clearance <= 0) {
        return;
    }
    // A ray misses a surface that it starts on, so this one starts a little behind and above the body's centre.
    const btVector3 ahead = move.normalized() * clearance;
    SurfaceRay ray(body, body.startPosition - ahead + body.supportNormal * clearance, position + ahead);
    parts->world.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
    if (!ray.hasHit()) {
        return;
    }
    const double height = (position - ray.m_hitPointWorld).dot(ray.m_hitNormalWorld);
    position += ray.m_hitNormalWorld * std::max(0.0, clearance - height);
    body.supportNormal = ray.m_hitNormalWorld;

    // The speed is left for the contact to deal with, unless the body began here and no contact has come of it.
    const double startHeight = (body.startPosition - ray.m_hitPointWorld).dot(body.supportNormal);
    if (startHeight < clearance + AllowedOverlap) {
        const double approach = std::min(0.0, body.getLinearVelocity().dot(body.supportNormal));
        body.setLinearVelocity(body.getLinearVelocity() - body.supportNormal * approach);
    }
}

void SimWorld::ProjectJoints() {
    std::vector<Gap> gaps;
    for (const SimJoint* joint : joints) {
        SimBody& a = joint->A();
        SimBody& b = joint->B();
        if (a.IsAwake() || b.IsAwake()) {
            gaps.push_back({&a, &b, a.getCenterOfMassPosition() - b.getCenterOfMassPosition() - joint->Separation()});
        }
    }
    bool open = !gaps.empty();
    for (int sweep = 0; sweep < ProjectionSweeps && open; ++sweep) {
        open = false;
        for (const Gap& gap : gaps) {
            open |= gap.Close();
        }
        std::ranges::reverse(gaps);
    }
}
