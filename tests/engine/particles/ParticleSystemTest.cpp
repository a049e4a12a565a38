/*
 * Counts and locates particles after running the engine for set times. Tests set up the system's
 * public fields, step, and compare with counts worked out from rates, bursts and movement. They
 * also cover the end of an effect, pauses and the trail that a moving node leaves.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/EngineTest.h"
#include "engine/particles/TrailRenderer.h"

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    Node& node = Node::Create("Effect");
    ParticleSystem& system = node.Add<ParticleSystem>();
};

TEST_F(ParticleSystemTest, EmitsByRateDistanceAndBurstWhileEmissionIsOn) {
    system.loop = true;
    // Longer than the whole test, so that no particle dies and the counts only grow.
    system.startLifetime = 100;
    system.rate = 10;
    system.rateOverDistance = 2;
    system.bursts = {{0, 5}, {0.5, 1}};
    RunFor(2.05f);
    // 2.05 s at 10 a second give 20. Laps of one second start at 0, 1 and 2 with five each, and
    // the burst at 0.5 comes twice.
    EXPECT_EQ(system.ParticleCount(), 20 + 15 + 2);

    system.Clear();
    system.emission = false;
    node.Translate({50, 0, 0});
    RunFor(1.05f);
    // A direct Emit works even while emission is off.
    system.Emit(3);
    EXPECT_EQ(system.ParticleCount(), 3);

    system.emission = true;
    system.rate = 0;
    node.Translate({4, 0, 0});
    Step();
    // Only the last 4 units count, at 2 each. The 50 units moved with emission off must not be
    // made up for.
    EXPECT_EQ(system.ParticleCount(), 3 + 8);
}

TEST_F(ParticleSystemTest, OnlyLocalParticlesFollowTheNode) {
    system.bursts = {{0, 1}};
    system.startLifetime = 5;
    system.gravity = 2;
    // Copied before the first step, so both systems emit their particle at the same place.
    auto& leftBehind = Instantiate(system);
    leftBehind.space = ParticleSpace::World;
    for (Node* each : {&node, &leftBehind.Self()}) each->SetPosition({0, 0, 50000}).SetLocalScale(3).Rotate({90, 0, 0});
    Step();
    for (Node* each : {&node, &leftBehind.Self()}) each->Translate({7, 0, 0});
    RunFor(1);
    // A fall of 1 s at 2 is 1 unit, which the scale makes 3. It goes straight down although the
    // node is turned by 90 degrees.
    EXPECT_TRUE(IsNear(system.ParticlePosition(0), {7, -3, 50000}, 0.01f));
    EXPECT_TRUE(IsNear(leftBehind.ParticlePosition(0), {0, -3, 50000}, 0.01f));
}

TEST_F(ParticleSystemTest, DestroysItsNodeOnlyWhenTheLastLayerHasPlayedOut) {
    system.destroyWhenDone = true;
    auto& smoke = node.AddChild("Smoke").Add<ParticleSystem>();
    smoke.bursts = {{0.5, 1}};
    smoke.startLifetime = 2;
    // The copy waits to be played. It has no living particles, yet must not take that for its end.
    const Ref<Node> kept = Instantiate(system).OnDemand().Self();
    const Ref<Node> effect = node;
    // The child's burst at 0.5 s lives for 2 s, so the whole effect ends at 2.5 s, between the two
    // checks.
    RunFor(2.4f);
    EXPECT_TRUE(effect);
    RunFor(0.2f);
    EXPECT_FALSE(effect);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->Require<ParticleSystem>().IsAlive());
}

TEST_F(ParticleSystemTest, RunsInAPauseOnlyInRealTimeAndLeavesTheGamesRandomAlone) {
    // A copy of the generator's state: if the system drew from the game's generator, the two would
    // differ at the end.
    Rng untouched = Random();
    system.rate = 60;
    system.bursts = {{0, 1}};
    Time::SetScale(0);
    Step(5);
    EXPECT_EQ(system.ParticleCount(), 0);
    system.realTime = true;
    Step(5);
    EXPECT_GT(system.ParticleCount(), 3);
    system.Restart();
    Step();
    // After the restart one step holds at most the burst and one particle from the rate.
    EXPECT_LE(system.ParticleCount(), 2);
    EXPECT_EQ(Random().Next(), untouched.Next());
}

TEST_F(ParticleSystemTest, ATrailGrowsWithMovementAndDiesAway) {
    auto& trail = node.Add<TrailRenderer>();
    for (int i = 0; i < 10; ++i) {
        node.Translate(Vec3::Right);
        Step();
    }
    EXPECT_EQ(trail.PointCount(), 10);
    // Standing still adds no points while the old ones expire.
    RunFor(1);
    EXPECT_LE(trail.PointCount(), 1);
}

}  // namespace
