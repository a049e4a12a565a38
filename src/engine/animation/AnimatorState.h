#pragma once

#include <deque>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorTransition.h"
#include "engine/animation/StateBehaviour.h"

/// A clip in a state machine, with the ways out of it.
struct AnimatorState {
    /// Adds a way out. They are tried in the order they were added.
    AnimatorTransition& To(std::string target);
    AnimatorState& Speed(float factor);
    /// The float parameter sets the normalised time, in place of the clock.
    AnimatorState& TimeFrom(std::string parameter);
    /// The float parameter blends from the state's clip (0) to this one (1), both at the same normalised time.
    AnimatorState& BlendTo(AnimationClip other, std::string parameter);
    AnimatorState& Behaviour(AnyStateBehaviour behaviour);

    std::string name;
    AnimationClip clip;
    int layer = 0;
    float speed = 1;
    std::string timeParameter{};
    std::string blendParameter{};
    std::optional<AnimationClip> blendClip{};
    std::deque<AnimatorTransition> transitions{};
    std::vector<AnyStateBehaviour> behaviours{};
};
