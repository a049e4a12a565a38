/*
 * Describes when a transition may be taken: conditions add up and must all hold, while After and
 * Fade overwrite their earlier values.
 */
#include "engine/animation/AnimatorTransition.h"

AnimatorTransition& AnimatorTransition::On(std::string trigger) {
    conditions.push_back({Condition::Test::Trigger, std::move(trigger), 0});
    return *this;
}

// Flags are stored as 0 or 1, so 0.5 parts them.
AnimatorTransition& AnimatorTransition::If(std::string flag, bool value) {
    return value ? IfAbove(std::move(flag), 0.5f) : IfBelow(std::move(flag), 0.5f);
}

AnimatorTransition& AnimatorTransition::IfAbove(std::string parameter, float threshold) {
    conditions.push_back({Condition::Test::Above, std::move(parameter), threshold});
    return *this;
}

AnimatorTransition& AnimatorTransition::IfBelow(std::string parameter, float threshold) {
    conditions.push_back({Condition::Test::Below, std::move(parameter), threshold});
    return *this;
}

// Time counts on past 1, so 2 means the end of a loop's second pass. Conditions must hold as well.
AnimatorTransition& AnimatorTransition::After(float normalizedTime) {
    exitTime = normalizedTime;
    return *this;
}

AnimatorTransition& AnimatorTransition::Fade(float seconds) {
    fadeSeconds = seconds;
    return *this;
}
