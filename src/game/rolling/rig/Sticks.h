#pragma once

#include "game/rolling/rig/BezierBase.h"

class Animator;
class Roll;

/// A pair of chopsticks that lays a roll down or lifts it away. Its animator stands still and is scrubbed by hand.
class Sticks : public Component {
public:
    /// Carries the roll along the path, lets go, and goes back empty.
    Task DoDrop(Ref<Roll> roll, BezierBase bezier, float duration);
    /// Comes along the path, grips, and carries the roll back.
    Task DoPickup(Ref<Roll> roll, BezierBase bezier, float duration);

    /// The sticks below and above the roll.
    Ref<Node> stickRootA, stickRootB;
    /// The animator's state for gripping, and the seconds it takes; an empty name only takes the time.
    std::string namePickup;
    float durationPickup = 0.2f;
    std::string nameDrop;
    float durationDrop = 0.2f;

private:
    void OnCreate() override;
    Animator& StickAnimator() const;
    void Appear(const Roll& roll, const std::string& state);
    void Pose(const std::string& state, float normalizedTime);
    Task Scrub(std::string state, float duration);
    /// Turns the sticks while the move runs, and keeps them on `held` if there is one.
    Task Follow(Tween move, Quat from, Quat to, Ref<Roll> held);
    Task Vanish();
};
