#pragma once

#include <optional>
#include <string>
#include <vector>

/// A way into a state, taken when all its conditions hold. With none it is taken at the end of the clip.
struct AnimatorTransition {
    struct Condition {
        enum class Test { Trigger, Above, Below };
        Test test;
        std::string parameter;
        float threshold;
    };

    /// Needs the trigger, and uses it up.
    AnimatorTransition& On(std::string trigger);
    AnimatorTransition& If(std::string flag, bool value = true);
    AnimatorTransition& IfAbove(std::string parameter, float threshold);
    AnimatorTransition& IfBelow(std::string parameter, float threshold);
    /// Not before this normalised time of the state being left; 2 is after two loops.
    AnimatorTransition& After(float normalizedTime = 1);
    /// Seconds of cross-fade; 0 cuts.
    AnimatorTransition& Fade(float seconds);

    std::string target;
    std::vector<Condition> conditions{};
    std::optional<float> exitTime{};
    float fadeSeconds = 0.12f;
};
