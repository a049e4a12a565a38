/*
 * Lets tweens run for set times and compares the node with values worked out from their start,
 * goal and duration. The fixture's counter records completion callbacks, which must come once per
 * completion and not at all after a kill or the loss of an owner.
 */
#include "engine/EngineTest.h"

namespace {

class TweenTest : public EngineTest {
protected:
    Action Count() {
        return [this] { ++callbacks; };
    }

    Node& node = Node::Create("node");
    int callbacks = 0;
};

}  // namespace

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndTheNewestWins) {
    Tween::MoveX(node, 100, 2);
    // Takes over x from the tween above, which would otherwise still be on its way to 100 at the
    // end.
    Tween::MoveX(node, 4, 1).Ease(Ease::Linear);
    Tween::MoveY(node, 10, 1).Ease(Ease::Linear).Delay(0.25f);
    // Set after the tweens were made. Half a second into its move, y is halfway from 6 to 10, thus
    // 8; a start read at creation would give 5. Being inactive does not stop the node's tweens.
    node.SetPosition({0, 6, 0}).SetActive(false);
    RunFor(0.75f);
    EXPECT_NEAR(node.Position().y, 8, 1e-3);
    RunFor(0.25f);
    EXPECT_FLOAT_EQ(node.Position().x, 4);
}

TEST_F(TweenTest, CallsBackOnlyWhenItCompletes) {
    Node& doomed = Node::Create("doomed");
    // Three ways to lose the callback: the target is destroyed, the callback's owner is destroyed,
    // or the tween is killed.
    Tween::Scale(doomed, 2, 0.1f).OnComplete(node, Count());
    Tween::Scale(node, 2, 0.1f).OnComplete(doomed, Count());
    Tween::Move(node, Vec3::One, 0.1f).OnComplete(node, Count()).Kill();
    Destroy(doomed);
    RunFor(1);
    EXPECT_EQ(callbacks, 0);

    Tween::MoveX(node, 1, 0).OnComplete(node, Count());
    Step();
    Tween::MoveY(node, 2, 9).OnComplete(node, Count());
    // Jumps to the goal of the nine-second tween and calls back just as a normal end does.
    Tween::CompleteAll(node);
    EXPECT_EQ(callbacks, 2);
    EXPECT_TRUE(IsNear(node.Position(), {1, 2, 0}));
}

TEST_F(TweenTest, OnlyRealTimeTweensRunDuringAPause) {
    Time::SetScale(0);
    Tween::MoveX(node, 1, 0.5f);
    Tween::MoveY(node, 1, 0.5f).RealTime();
    RunFor(0.5f);
    EXPECT_TRUE(IsNear(node.Position(), {0, 1, 0}));
}

TEST_F(TweenTest, ASequencePlaysItsMembersInTurnAndAgainInEachLoop) {
    // One lap lasts three seconds: x moves to 2 while y joins in, the callback comes at 1, a pause
    // follows until 2, and x reaches 8 at 3.
    Tween::Sequence(node)
        .Append(Tween::MoveX(node, 2, 1).Ease(Ease::Linear))
        .Join(Tween::MoveY(node, 5, 0.5f))
        .AppendCallback(Count())
        .AppendInterval(1)
        .Append(Tween::MoveX(node, 8, 1))
        .Loops(2);
    RunFor(1.5f);
    EXPECT_TRUE(IsNear(node.Position(), {2, 5, 0}));
    RunFor(2);
    // 3.5 s is half a second into the second lap, where x runs from 0 to 2 again and not from 8.
    EXPECT_TRUE(IsNear(node.Position(), {1, 5, 0}));
    RunFor(3);
    EXPECT_TRUE(IsNear(node.Position(), {8, 5, 0}));
    EXPECT_EQ(callbacks, 2);
}

TEST_F(TweenTest, OverlappingAndKilledPunchesLeaveTheNodeAsItWas) {
    // Punches of 0.4 s start every four steps, so several overlap. Each must know the resting
    // pose, not take the displaced one it finds as its start.
    for (int i = 0; i < 6; ++i) {
        const Tween scale = Tween::PunchScale(node, Vec3::All(0.3f), 0.4f, i * 3);
        const Tween turn = Tween::PunchRotation(node, {0, 0, 20}, 0.4f);
        Step(4);
        EXPECT_NE(node.LocalScale(), Vec3::One);
        // Kills the turn in rounds 1 and 3 and the scale in round 5, each in mid-swing.
        if (i % 2) (i == 5 ? scale : turn).Kill();
    }
    RunFor(1);
    EXPECT_TRUE(IsNear(node.LocalScale(), Vec3::One));
    EXPECT_LT(Quat::Angle(node.Rotation(), {}), 0.01f);
}

TEST_F(TweenTest, TurnsPastAFullCircleAndComesBackInAYoyo) {
    Tween::LocalRotate(node, {0, 810, 0}, 1, RotateMode::Beyond360).Ease(Ease::Linear).Loops(2, LoopType::Yoyo);
    RunFor(0.5f);
    // Half of 810 is 405, which is 45 past a full circle.
    EXPECT_NEAR(node.Euler().y, 45, 0.01);
    RunFor(1.5f);
    EXPECT_LT(Quat::Angle(node.Rotation(), {}), 0.01f);
}
