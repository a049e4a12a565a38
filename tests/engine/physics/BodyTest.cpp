/*
 * Runs rigid bodies, colliders, rays, triggers and joints through short scenes and compares them
 * with the laws of motion. Objects stand on the fixture's stage, so positions are mostly read
 * locally, while rays start in world space and carry FarZ. Tests change something, step the
 * engine, then read velocities, places or what a Listener has recorded. Several destroy objects
 * during callbacks or between rounds, and those references must not be used afterwards.
 */
#include "engine/physics/PhysicsFixture.h"
#include "engine/render/Mesh.h"

namespace {

using PhysicsBody = PhysicsFixture;

struct Listener : Component, CollisionListener, TriggerListener {
    std::vector<Vec3> impacts;
    int entered = 0;
    int left = 0;
    // Does nothing by default, so it can be called without a check.
    std::function<void(Collider&)> react = [](Collider&) {};

    void OnCollisionEnter(const Collision& collision) override {
        // Recorded before the reaction, which may destroy this listener together with its node.
        impacts.push_back(collision.relativeVelocity);
        react(collision.other);
    }
    void OnTriggerEnter(Collider&) override { ++entered; }
    void OnTriggerExit(Collider&) override { ++left; }
};

/// Two wide, two tall, standing on its square base.
MeshPtr Pyramid() {
    MeshData data;
    // The origin lies at half the height, so the pyramid rests one unit above its base like the
    // other two-tall shapes.
    data.positions = {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}, {0, 1, 0}};
    data.indices = {0, 4, 1, 1, 4, 2, 2, 4, 3, 3, 4, 0, 0, 1, 2, 0, 2, 3};
    return Mesh::Create(data);
}

TEST_F(PhysicsBody, MotionFollowsGameTimeDragAndPushes) {
    Rigidbody& falling = AddCube({0, 0, 0});
    Rigidbody& dragged = AddCube({9, 0, 0}).SetUseGravity(false).SetDrag(2, 0).SetMass(4);
    Rigidbody& railed = AddCube({-9, 0, 0}).FreezePosition({.y = true}).FreezeRotation();
    dragged.AddImpulse({40, 0, 0});
    dragged.AddTorqueImpulse({0, 900, 0});
    // At 5 of a radius of 10 half the force is left. 60 during one step of 1/60 s give a speed of
    // 1, away from the blast.
    railed.AddExplosionForce(120, railed.Self().Position() + Vec3::Right * 5, 10);
    railed.AddTorqueImpulse(Vec3::One);
    Time::SetScale(0.5f);
    // Two seconds at half speed are one second of game time; the further second at scale 0 must
    // add nothing.
    RunFor(2);
    Time::SetScale(0);
    RunFor(1);

    EXPECT_TRUE(IsNear(falling.Velocity(), Physics::Gravity));
    // 40 on a mass of 4 starts it at 10, and a drag of 2 for one second leaves 10 times e to the
    // -2.
    EXPECT_NEAR(dragged.Velocity().x, 10 * std::exp(-2.f), 0.01f);
    // The large twist is cut to the greatest spin of 7.
    EXPECT_TRUE(IsNear(dragged.AngularVelocity(), {0, 7, 0}));
    EXPECT_TRUE(IsNear(railed.Self().LocalPosition(), {-10, 0, 0}));
    EXPECT_EQ(railed.AngularVelocity(), Vec3::Zero);
}

TEST_F(PhysicsBody, SwitchedWhileInactiveItFliesInTheStepOfItsActivation) {
    Rigidbody& shard = AddCube({}).SetKinematic(true);
    shard.AddImpulse(Vec3::Left);
    RunFor(0.5f);
    EXPECT_EQ(shard.Self().LocalPosition(), Vec3::Zero);

    stage->SetActive(false);
    // Changed while the body is out of the simulation; it has to be dynamic as soon as the stage
    // returns.
    shard.SetKinematic(false);
    stage->SetActive(true);
    shard.AddForce({600, 0, 0});
    Step(2);
    // 600 for one step of 1/60 s gives 10. The second step shows that the force is used up and
    // does not act again.
    EXPECT_NEAR(shard.Velocity().x, 10, 0.01f);
}

TEST_F(PhysicsBody, ShapesOnScaledChildrenRestAtTheirHeightAndAreSeenByRays) {
    const std::vector<std::function<void(Collider&)>> twoTall = {
        [](Collider& c) { c.SetBox({3, 2, 3}); },
        [](Collider& c) { c.SetSphere(1); },
        [](Collider& c) { c.SetCapsule(1, 4, ColliderAxis::X); },
        [](Collider& c) { c.SetCylinder(2, 2); },
        [](Collider& c) { c.SetConvex(Pyramid()); },
    };
    AddFloor();
    for (const auto& shape : twoTall) {
        Node& piece = stage->AddChild("Piece", {0, 2, 0});
        Collider& collider = piece.AddChild("Shape", {0, 1, 0}).SetLocalScale(0.5f).Add<Collider>();
        shape(collider);
        // The collider spends a step on its own before its parent gets a body, which must then
        // take it over.
        Step();
        Rigidbody& body = piece.Add<Rigidbody>();
        ASSERT_TRUE(Settles({&body}, 4, [] {}));
        // Two tall at scale 0.5 is one tall, so the shape's centre rests at 0.5 and the piece, one
        // below it, at -0.5.
        EXPECT_NEAR(piece.LocalPosition().y, -0.5f, 0.03f);
        EXPECT_NEAR(collider.WorldBounds().Size().y, 1, 0.07f);

        const auto hit = Physics::Raycast({collider.Self().Position().WithY(100), Vec3::Down});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->AttachedBody(), &body);
        EXPECT_NEAR(hit->point.y, 1, 0.03f);
        // Removed at once, or the next piece would land on this one.
        DestroyNow(piece);
    }
}

TEST_F(PhysicsBody, RaysSeeCurrentPosesMasksAndRayOnlyMeshes) {
    Collider& floor = AddFloor();
    Collider& trail = stage->AddChild("Trail", {9, 2, 0}).Add<Collider>().SetMesh(Pyramid()).SetRayOnly(true);
    trail.Self().layer = Layers::Named("Table");
    const Ray down{{0.5, 9, FarZ}, Vec3::Down};
    EXPECT_EQ(Physics::Raycast(down)->collider.Get(), &floor);

    // No step follows, so the ray must find the new position by itself.
    trail.Self().SetLocalPosition({0, 2, 0});
    // At x = 0.5 the slope is at height 2, which is 7 below the ray's origin.
    EXPECT_NEAR(Physics::Raycast(down)->distance, 7, 0.01f);
    EXPECT_GT(Physics::Raycast(down)->normal.x, 0.8f);
    EXPECT_FALSE(Physics::Raycast(down, 6.5f));
    EXPECT_EQ(Physics::Raycast(down, 99, LayerMask::Of({Layers::Default}))->collider.Get(), &floor);
    // A ray that starts beneath the floor's surface finds nothing, and neither does one without a
    // direction.
    EXPECT_FALSE(Physics::Raycast({{0, -0.1, FarZ}, Vec3::Down}));
    EXPECT_FALSE(Physics::Raycast({down.origin, Vec3::Zero}));

    // Falls through the pyramid, which only rays can see, and comes to rest on the floor.
    Rigidbody& cube = AddCube({0, 5, 0});
    RunFor(2);
    EXPECT_NEAR(cube.Self().LocalPosition().y, 0.5f, 0.02f);
    stage->SetLocalScale(0);
    EXPECT_FALSE(Physics::Raycast(down));
}

TEST_F(PhysicsBody, SleepersWakeWhenTheirSupportMovesGoesOrStopsColliding) {
    const std::vector<std::function<void(Collider&)>> withdrawals = {
        [](Collider& c) { Tween::LocalMoveY(c.Self(), -9, 3); },
        [](Collider& c) { c.Self().Translate({500, 0, 0}); },
        [](Collider& c) { c.SetEnabled(false); },
        [](Collider& c) { c.Self().SetLocalScale(0); },
        [](Collider& c) { c.Self().layer = 12; },
    };
    Physics::SetLayersCollide(12, Layers::Default, false);
    for (const auto& withdraw : withdrawals) {
        Collider& floor = AddFloor();
        Rigidbody& cube = AddCube({0, 0.6, 0});
        // The cube must be at rest before its support is withdrawn, since a moving one would fall
        // anyway.
        ASSERT_TRUE(Settles({&cube}, 2, [] {}));
        withdraw(floor);
        RunFor(1);
        EXPECT_LT(cube.Self().LocalPosition().y, -1);
        DestroyChildren(stage);
        // Lets the removal finish before the next round builds its own floor.
        Step();
    }
}

TEST_F(PhysicsBody, MaterialsDecideSlidingAndBouncing) {
    AddFloor();
    Rigidbody& slider = AddCube({0, 0.5, 0}).SetVelocity({3, 0, 0});
    Collider& surface = slider.Self().Require<Collider>().SetMaterial({.friction = 0});
    Rigidbody& ball = AddCube({0, 0.5, 9}).SetVelocity({0, -10, 0});
    ball.Self().Require<Collider>().SetSphere(0.5f).SetMaterial({.bounciness = 0.8f});
    RunFor(0.5f);
    EXPECT_NEAR(slider.Velocity().x, 3, 0.05f);
    // The ball hits at 10 or slightly more and leaves with about 0.8 of that, enough to be above 2
    // after half a second.
    EXPECT_GT(ball.Self().LocalPosition().y, 2);

    // Friction returns while the cube already touches the floor, so the existing contact has to
    // take up the new material.
    surface.SetMaterial({});
    EXPECT_TRUE(Settles({&slider}, 2, [] {}));
}

TEST_F(PhysicsBody, AContactIsToldOnceToBothSidesWhichMayDestroyAnything) {
    Listener& floor = AddFloor().Self().Add<Listener>();
    Listener& cube = AddCube({0, 5.5, 0}).Self().Add<Listener>();
    RunFor(3);
    ASSERT_EQ(cube.impacts.size(), 1u);
    ASSERT_EQ(floor.impacts.size(), 1u);
    // A fall of 5 units ends at about 9.9. Each side is told the other's velocity relative to
    // itself, so the cube reads it as upwards.
    EXPECT_TRUE(IsNear(cube.impacts[0], {0, 9.9, 0}, 0.3f));
    EXPECT_EQ(floor.impacts[0], -cube.impacts[0]);

    int told = 0;
    for (const float x : {3.f, 6.f}) {
        AddCube({x, 1, 0}).Self().Add<Listener>().react = [&](Collider& other) {
            ++told;
            // The floor's parent is the stage. Both cubes land in the same step, but after the
            // first call the second one is gone and must not be told.
            DestroyNow(other.Self().Parent());
        };
    }
    RunFor(1);
    EXPECT_EQ(told, 1);
}

TEST_F(PhysicsBody, TriggersFireForKinematicAndFastBodiesButNotForScenery) {
    Listener& surface = AddBox({}, {9, 0.01, 9}).SetTrigger(true).Self().Add<Listener>();
    // Overlaps the trigger but has no body, so it does not count as entering.
    AddBox({}, Vec3::One);
    Rigidbody& hand = AddCube({3, 2, 0}).SetKinematic(true);
    Step(3);
    EXPECT_EQ(surface.entered, 0);

    hand.Self().Translate(Vec3::Down * 2);
    Step(3);
    EXPECT_EQ(surface.entered, 1);

    // At 60 a second the sphere moves one unit a step and could leap over the plate of 0.01
    // without ever touching it. It must still be seen to enter and to leave.
    Rigidbody& drop = AddCube({-3, 2.5, 0}).SetVelocity({0, -60, 0});
    drop.Self().Require<Collider>().SetSphere(0.05f);
    const Listener& dropListener = drop.Self().Add<Listener>();
    Step(9);
    EXPECT_EQ(surface.entered, 2);
    EXPECT_EQ(surface.left, 1);
    EXPECT_EQ(dropListener.entered, 1);
}

TEST_F(PhysicsBody, AJointHoldsItsLimitIsCopiedAndLetsGoWithItsBody) {
    Rigidbody& hook = AddCube({}).SetKinematic(true);
    Rigidbody& load = AddCube({0, 0, 0.5}).FreezeRotation();
    // x is locked and y may give way by 0.2, so the load sinks that far under gravity and hangs
    // there.
    load.Self().Add<ConfigurableJoint>().Connect(hook, {.linear = {JointAxis::Locked(), JointAxis::Limited(0.2f)}});
    Node& copy = Instantiate(*stage, {50, 0, 0});
    RunFor(2);
    EXPECT_TRUE(IsNear(load.Self().LocalPosition(), {0, -0.2, 0.5}, 0.01f));

    // Without its body the collider would stay behind as a fixed obstacle overlapping the load.
    hook.Self().Require<Collider>().Remove();
    hook.Remove();
    RunFor(1);
    EXPECT_LT(load.Self().LocalPosition().y, -4);
    // The copied load hangs on the copied hook, so it stays up although the original hook is gone.
    EXPECT_TRUE(IsNear(copy.Child(1).LocalPosition(), {0, -0.2, 0.5}, 0.01f));
}

}  // namespace
