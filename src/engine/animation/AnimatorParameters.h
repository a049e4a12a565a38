#pragma once

#include "engine/animation/AnimatorTransition.h"

/// The values that steer one animator. A bool is a float of 0 or 1; a trigger stays set until it is used.
class AnimatorParameters {
public:
    float Value(std::string_view name) const;
    void SetValue(std::string_view name, float value);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { std::erase(triggers, name); }
    void ResetTriggers() { triggers.clear(); }

    bool Allow(const AnimatorTransition& transition) const;
    void UseTriggers(const AnimatorTransition& transition);

private:
    bool IsTriggered(std::string_view name) const;
    bool Holds(const AnimatorTransition::Condition& condition) const;

    std::vector<std::pair<std::string, float>> values;
    std::vector<std::string> triggers;
};
