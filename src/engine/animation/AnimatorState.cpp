/*
 * Fills in a state by chained calls; To returns the new transition instead, so calls after it
 * shape that.
 */
#include "engine/animation/AnimatorState.h"

AnimatorTransition& AnimatorState::To(std::string target) {
    return transitions.emplace_back(AnimatorTransition{std::move(target)});
}

// Scales the state's clock but not its fade, which follows the animator's speed alone.
AnimatorState& AnimatorState::Speed(float factor) {
    speed = factor;
    return *this;
}

AnimatorState& AnimatorState::TimeFrom(std::string parameter) {
    timeParameter = std::move(parameter);
    return *this;
}

AnimatorState& AnimatorState::BlendTo(AnimationClip other, std::string parameter) {
    blendClip = std::move(other);
    blendParameter = std::move(parameter);
    return *this;
}

AnimatorState& AnimatorState::Behaviour(AnyStateBehaviour behaviour) {
    behaviours.push_back(std::move(behaviour));
    return *this;
}
