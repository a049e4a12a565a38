/*
 * Drives a small rig of root, Body and Arm with animation clips and checks where the arm ends up.
 * Clips go to an Animator directly, through a controller of states, or to a ClipPlayer; stepping
 * the engine then poses the nodes. Offset() takes the rest position away, so the expected vectors
 * are the clips' own offsets. Clip events and state behaviours report through the Tally on the
 * root.
 */
#include "engine/EngineTest.h"
#include "engine/animation/ClipPlayer.h"

namespace {

/// Moves the arm from its rest to `distance` along x in one second.
AnimationClip Slide(std::string name, float distance) {
    // Linear easing makes the offset equal to distance times seconds, so Slide("slide", 10) stands
    // at 5 after half a second.
    return AnimationClip(std::move(name), 1).Move("Arm", {{0, {}}, {1, {distance, 0, 0}, Ease::Linear}});
}

AnimationClip Hold(std::string name, Vec3 offset) {
    return AnimationClip(std::move(name)).Move("Arm", offset);
}

// Clip events name Count by member pointer, so this component has to be on the animated root.
struct Tally : Component {
    void Count(int amount) { total += amount; }
    int total = 0;
};

/// Counts once when its state is nine tenths through, and asks for the state again.
struct CutAgain : StateBehaviour {
    // Entering the state arms it again; without this only the first lap would count.
    void OnStateEnter(Animator&, const AnimatorStateInfo&) override { sent = false; }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info) override {
        // The order of the two conditions matters: `sent` is set only once the state is past 0.9,
        // and from then on it blocks the updates of the remaining steps.
        if (info.normalizedTime <= 0.9f || std::exchange(sent, true)) return;
        animator.Self().Require<Tally>().Count(1);
        animator.SetTrigger("Cut");
    }
    bool sent = false;
};

class AnimatorTest : public EngineTest {
protected:
    // Not zero, so that a clip which replaced the rest position instead of adding to it would be
    // noticed.
    static constexpr Vec3 Rest{0, 5, 0};

    Vec3 Offset() const { return arm.LocalPosition() - Rest; }

    // These references build on one another in this order, and the engine in the base class exists
    // before them.
    Node& root = Node::Create("Rig");
    Node& arm = root.AddChild("Body").AddChild("Arm", Rest);
    Tally& tally = root.Add<Tally>();
    AnimatorController controller;
};

TEST_F(AnimatorTest, OffsetsAddUpOverTheRestPose) {
    // The rest pose itself is scaled and turned, to show that tracks combine with it: scale 2
    // grown by 1.5 gives 3, and at half a second a turn of 270 degrees on top of 90 makes a full
    // circle, so the arm faces forward again.
    arm.SetLocalScale(2).SetLocalEuler({0, 90, 0});
    auto& animator = Animator::AddTo(root, Slide("slide", 10)
                                               .Move("Arm", Vec3{0, 0, 1})
                                               .Grow("Arm", 1.5f)
                                               .Turn("Arm", [](float t) { return Vec3{0, t * 540, 0}; })
                                               .Active("Body", {{0, true}, {0.75, false}})
                                               .Move("Tail", Vec3::Up));
    RunFor(0.5f);
    EXPECT_TRUE(IsNear(Offset(), {5, 0, 1}));
    EXPECT_TRUE(IsNear(arm.LocalScale(), Vec3::All(3)));
    EXPECT_TRUE(IsNear(arm.Forward(), Vec3::Forward));
    EXPECT_TRUE(arm.IsActive());
    // The clip is over after one second and holds its last values. The arm counts as inactive
    // because its parent Body was switched off at 0.75.
    RunFor(2);
    EXPECT_TRUE(IsNear(Offset(), {10, 0, 1}));
    EXPECT_FALSE(arm.IsActive());
    // A track whose node does not exist is listed and the other tracks still play.
    EXPECT_EQ(animator.MissingPaths(), std::vector<std::string>{"Tail"});
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndTheNodeIsFreeAfterwards) {
    // Both conditions are needed. The trigger alone stays pending for a whole second and is used
    // as soon as "ready" becomes true.
    controller.Add(AnimationClip("idle")).To("slide").On("go").If("ready");
    // With no condition the state leaves when its clip has ended.
    controller.Add(Slide("slide", 10)).To("idle");
    auto& animator = Animator::AddTo(root, controller);
    animator.SetTrigger("go");
    RunFor(1);
    EXPECT_EQ(animator.CurrentState().name, "idle");
    animator.SetBool("ready", true);
    RunFor(0.5f);
    EXPECT_TRUE(IsNear(Offset(), {5, 0, 0}));
    RunFor(1);
    EXPECT_EQ(animator.CurrentState().name, "idle");
    EXPECT_EQ(Offset(), Vec3::Zero);
    // Idle has no track for the arm, so a position set by hand must survive the next step.
    arm.SetLocalPosition(Rest + Vec3::Up);
    Step();
    EXPECT_EQ(Offset(), Vec3::Up);
}

TEST_F(AnimatorTest, DisablingHoldsThePoseAndDeactivatingStartsOver) {
    controller.Add(Slide("slide", 10));
    controller.AddTriggered("raise", Hold("raised", Vec3::Up));
    auto& animator = Animator::AddTo(root, controller);
    RunFor(0.5f);
    animator.SetEnabled(false);
    RunFor(1);
    animator.SetEnabled(true);
    RunFor(0.1f);
    // Half a second before the pause and 0.1 s after it make 0.6 s, thus 6; the second spent
    // disabled does not count.
    EXPECT_TRUE(IsNear(Offset(), {6, 0, 0}));

    root.SetActive(false);
    root.SetActive(true);
    RunFor(0.1f);
    EXPECT_TRUE(IsNear(Offset(), {1, 0, 0}));

    root.SetActive(false);
    root.SetActive(true);
    // The trigger is set before the restarted animator has had a step, and must not be lost in the
    // restart.
    animator.SetTrigger("raise");
    Step();
    EXPECT_TRUE(IsNear(Offset(), Vec3::Up));
}

TEST_F(AnimatorTest, AnInterruptedFadeDoesNotJump) {
    controller.Add(Hold("a", Vec3::Left));
    controller.Add(Hold("b", Vec3::Right));
    controller.Add(Hold("c", Vec3::Up));
    auto& animator = Animator::AddTo(root, controller);
    Step();
    animator.CrossFade("b", 1);
    RunFor(0.5f);
    // Halfway between one unit left and one unit right the two poses cancel out.
    EXPECT_TRUE(IsNear(Offset(), Vec3::Zero));
    animator.CrossFade("c", 1);
    Step();
    // The new fade has to start from the blended pose. Starting from "b" alone would throw the arm
    // a full unit to the right, ten times the tolerance.
    EXPECT_TRUE(IsNear(Offset(), Vec3::Zero, 0.1f));
    RunFor(1.1f);
    EXPECT_TRUE(IsNear(Offset(), Vec3::Up));
    EXPECT_FALSE(animator.IsInTransition());
}

TEST_F(AnimatorTest, ScrubbingIsSilentAndPlayingTheCurrentStateGoesOn) {
    auto& animator = Animator::AddTo(root, Slide("grip", 10).Call(0.2f, &Tally::Count, 1));
    animator.SetSpeed(0);
    // The first time lies exactly on the event at 0.2, and the later ones jump back and forth
    // across it; none of them may call it.
    for (float time : {0.2f, 0.1f, 0.7f}) {
        animator.Play("grip", time);
        Step(3);
        EXPECT_TRUE(IsNear(Offset(), {time * 10, 0, 0}));
    }
    animator.SetSpeed(1);
    // Without a time, playing the state that is already current keeps its place: 0.7 and 0.1 s
    // more give 8.
    animator.Play("grip");
    RunFor(0.1f);
    EXPECT_TRUE(IsNear(Offset(), {8, 0, 0}));
    EXPECT_EQ(tally.total, 0);

    animator.Play("missing");
    // Taking the error also clears it, otherwise TearDown would fail the test.
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
}

TEST_F(AnimatorTest, EventsComeOnceEachLap) {
    // The amounts keep the three events apart in decimal digits: ones for the start of a lap,
    // hundreds for its middle, ten thousands for its end.
    auto clip = AnimationClip("beat", 0.5).Call(0, &Tally::Count, 1).Call(0.25f, &Tally::Count, 100);
    auto& animator = Animator::AddTo(root, clip.Loop().Call(0.5f, &Tally::Count, 10000));
    RunFor(1.4f);
    // 1.4 s with laps of 0.5 s see three starts, three middles and two ends.
    EXPECT_EQ(tally.total, 20303);
    // A single advance from 1.4 to 2.4 s crosses two lap borders and must deliver two more of each
    // event.
    animator.Advance(1);
    EXPECT_EQ(tally.total, 40505);
}

TEST_F(AnimatorTest, LayersAndFloatsBlendThePose) {
    // Clips are added to the layer that was created last, so the order of these calls decides
    // where each one goes. "progress" sets the time of the first clip, which is why it stands
    // still at 8 while steps pass.
    controller.Add(Slide("open", 10)).TimeFrom("progress");
    const int lean = controller.AddLayer(1, LayerBlend::Additive);
    controller.Add(AnimationClip("upright")).BlendTo(Hold("leaning", {0, 0, 4}), "lean");
    const int lift = controller.AddLayer(0);
    controller.Add(Hold("lifted", {0, 2, 0}));
    auto& animator = Animator::AddTo(root, controller);
    animator.SetFloat("progress", 0.8f);
    animator.SetFloat("lean", 0.5f);
    Step(5);
    // The additive layer puts half of the lean, 2 along z, on top of the slide.
    EXPECT_TRUE(IsNear(Offset(), {8, 0, 2}));
    animator.SetLayerWeight(lean, 0);
    animator.SetLayerWeight(lift, 0.5f);
    Step();
    // At weight 0.5 the last layer mixes rather than adds: halfway from {8, 0, 0} to {0, 2, 0}.
    EXPECT_TRUE(IsNear(Offset(), {4, 1, 0}));
}

TEST_F(AnimatorTest, ALiveCopyGoesOnWithItsOwnNodesAndBehaviours) {
    controller.Add(AnimationClip("idle"));
    controller.AddTriggered("Cut", Slide("slice", 10), "idle").Behaviour(CutAgain{});
    Animator::AddTo(root, controller).SetTrigger("Cut");
    RunFor(0.5f);
    // Copied in the middle of a slice, the copy must continue at 0.5 s and not start over.
    Node& copy = Instantiate(root);
    RunFor(0.1f);
    EXPECT_TRUE(IsNear(Offset(), {6, 0, 0}));
    EXPECT_TRUE(IsNear(copy.FindDeep("Arm")->LocalPosition(), arm.LocalPosition()));
    RunFor(2.4f);
    // Each slice is cut short soon after 0.9 s, so three counts fit into the three seconds. If
    // both animators shared one CutAgain, its flag set by one could silence the other.
    EXPECT_EQ(tally.total, 3);
    EXPECT_EQ(copy.Require<Tally>().total, 3);
}

TEST_F(AnimatorTest, AnEventMayDestroyItsAnimator) {
    const Ref<Node> rig = root;
    // Both events are due at the same moment. The first destroys the node with its Tally, so the
    // second must no longer be called.
    Animator::AddTo(root, Slide("end", 1).Call(0, [](Node& node) { DestroyNow(node); }).Call(0, &Tally::Count, 1));
    Step(2);
    EXPECT_FALSE(rig);
}

TEST_F(AnimatorTest, OnlyRealTimeRunsInAPause) {
    // The last argument keeps the clip from starting by itself; the second that follows would
    // otherwise move the arm.
    auto& player = ClipPlayer::AddTo(root, Slide("slide", 10), false);
    RunFor(1);
    Time::SetScale(0);
    player.Play();
    RunFor(1);
    EXPECT_EQ(Offset(), Vec3::Zero);
    player.realTime = true;
    RunFor(1.1f);
    EXPECT_TRUE(IsNear(Offset(), {10, 0, 0}));
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
