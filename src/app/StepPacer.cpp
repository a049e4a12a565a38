#include "app/StepPacer.h"

#include <algorithm>

#include "engine/flow/Time.h"

namespace {

/// A step may run this much of a step early, so that the jitter of a 60 Hz display never gives none and then two.
constexpr double Leeway = 0.25;

}  // namespace

int StepPacer::StepsDue(double secondsPassed) {
    stepsOwed = std::min(stepsOwed + secondsPassed / Time::StepSeconds, double(MostStepsPerPicture));
    const int steps = int(stepsOwed + Leeway);
    stepsOwed -= steps;
    return steps;
}

double StepPacer::SecondsToNextStep() const {
    return (1 - stepsOwed) * Time::StepSeconds;
}
