/*
 * Keeps one animator's values and pending triggers by name, and tests transitions against them.
 * Allow changes nothing; UseTriggers is called separately, once a transition is sure to be taken.
 */
#include "engine/animation/AnimatorParameters.h"

#include <algorithm>

using Test = AnimatorTransition::Condition::Test;

// A name never set reads as 0, so a condition that a flag be false holds from the start.
float AnimatorParameters::Value(std::string_view name) const {
    for (const auto& [key, value] : values) {
        if (key == name) return value;
    }
    return 0;
}

void AnimatorParameters::SetValue(std::string_view name, float value) {
    for (auto& [key, stored] : values) {
        if (key != name) continue;
        stored = value;
        return;
    }
    values.emplace_back(name, value);
}

void AnimatorParameters::SetTrigger(std::string_view name) {
    if (!IsTriggered(name)) triggers.emplace_back(name);
}

// With no conditions this is true, and only the exit time holds the transition back.
bool AnimatorParameters::Allow(const AnimatorTransition& transition) const {
    return std::ranges::all_of(transition.conditions, [this](const auto& condition) { return Holds(condition); });
}

// Layers step in order, so a trigger used by a lower one is gone for those above.
void AnimatorParameters::UseTriggers(const AnimatorTransition& transition) {
    for (const auto& condition : transition.conditions) {
        if (condition.test == Test::Trigger) ResetTrigger(condition.parameter);
    }
}

bool AnimatorParameters::IsTriggered(std::string_view name) const {
    return std::ranges::find(triggers, name) != triggers.end();
}

bool AnimatorParameters::Holds(const AnimatorTransition::Condition& condition) const {
    if (condition.test == Test::Trigger) return IsTriggered(condition.parameter);
    const float value = Value(condition.parameter);
    // Both tests are strict: a value equal to the threshold passes neither.
    return condition.test == Test::Above ? value > condition.threshold : value < condition.threshold;
}
