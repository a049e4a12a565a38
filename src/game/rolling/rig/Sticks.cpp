/*
 * Plays the chopsticks' part in laying a roll down or lifting it away, as coroutines that run leg
 * by leg. On the loaded leg the path moves the roll, and the sticks copy the position of its root.
 * On the empty leg the path moves the sticks themselves, raised to where the roll's middle is.
 * Between the two legs the grip is posed frame by frame, and at the end the sticks are switched
 * off.
 */
#include "game/rolling/rig/Sticks.h"

#include "engine/animation/Animator.h"
#include "game/core/audio/Sounds.h"
#include "game/rolling/roll/Roll.h"

namespace {

/// The paths lead a roll's lowest point, but the sticks hold it by its middle.
BezierBase ThroughMiddleOf(const Roll& roll, const BezierBase& path) {
    return path.Moved(roll.Root().LocalPosition());
}

}  // namespace

void Sticks::OnCreate() {
    // At speed 0 the state stays at the moment that `Pose` asks for, and does not run on between
    // two poses.
    StickAnimator().SetSpeed(0);
}

Animator& Sticks::StickAnimator() const {
    return Self().Require<Animator>();
}

Task Sticks::DoDrop(Ref<Roll> roll, BezierBase bezier, float duration) {
    Appear(*roll, nameDrop);
    // The roll goes to the start of the path first, because `Follow` reads its position at once to
    // place the sticks.
    bezier.Move(roll->Self(), 0);
    Sounds::Play(&Sounds::chopsticksPlace);
    co_await Follow(bezier.DoMoveFroward(*roll, duration), bezier.GetStartRotation(), bezier.GetEndRotation(), roll);
    co_await Scrub(nameDrop, durationDrop);
    co_await ThroughMiddleOf(*roll, bezier).DoMoveBackward(*this, duration);
    co_await Vanish();
}

Task Sticks::DoPickup(Ref<Roll> roll, BezierBase bezier, float duration) {
    // The path leads from afar to the resting place, so the way back swaps the two rotations.
    const Quat far = bezier.GetStartRotation(), near = bezier.GetEndRotation();
    Appear(*roll, namePickup);
    const BezierBase approach = ThroughMiddleOf(*roll, bezier);
    approach.Move(Self(), 0);
    Sounds::Play(&Sounds::chopsticksPickup);
    co_await Follow(approach.DoMoveFroward(*this, duration), far, near, nullptr);
    co_await Scrub(namePickup, durationPickup);
    co_await Follow(bezier.DoMoveBackward(*roll, duration), near, far, roll);
    co_await Vanish();
}

void Sticks::Appear(const Roll& roll, const std::string& state) {
    Self().SetActive(true);
    // The gap follows the roll's present thickness: at a radius of 0.25 the sticks sit 0.25 below
    // and above its middle.
    stickRootA->SetLocalPosition(Vec3::Down * roll.CalculatedRadius);
    stickRootB->SetLocalPosition(Vec3::Up * roll.CalculatedRadius);
    Pose(state, 0);
}

void Sticks::Pose(const std::string& state, float normalizedTime) {
    if (!state.empty()) StickAnimator().Play(state, normalizedTime);
}

Task Sticks::Scrub(std::string state, float duration) {
    // With a duration of 0.5 and frames of 0.125 seconds it poses 0, 0.25, 0.5 and 0.75. A
    // duration of zero poses nothing and waits for no frame.
    for (float seconds = 0; seconds < duration; seconds += Time::Delta()) {
        Pose(state, seconds / duration);
        co_await NextFrame();
    }
}

Task Sticks::Follow(Tween move, Quat from, Quat to, Ref<Roll> held) {
    const auto follow = [this, move, from, to, held] {
        if (held) Self().SetPosition(held->Root().Position());
        // A finished move is no longer active, and then counts as 1, which gives the end rotation
        // exactly.
        Self().SetRotation(Quat::Lerp(from, to, move.IsActive() ? move.Elapsed() / move.Duration() : 1));
    };
    // Applied once before waiting, so that the sticks do not keep their former pose until the
    // move's first update.
    follow();
    co_await move.OnUpdate(this, follow);
}

Task Sticks::Vanish() {
    Self().SetActive(false);
    co_await NextFrame();
}
