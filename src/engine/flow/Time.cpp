/*
 * Keeps a step counter and a scaled game clock, both moved only by Advance, which applies the
 * scale set before it.
 */
#include "engine/flow/Time.h"

namespace {

struct Clocks {
    int64_t steps = 0;
    double now = 0;
    float delta = Time::StepSeconds;
    float scale = 1;
};

Clocks& clocks = RunStatic<Clocks>();

}  // namespace

float Time::Delta() {
    return clocks.delta;
}

double Time::Now() {
    return clocks.now;
}

double Time::RealNow() {
    // Divides a whole count instead of summing fractions, so rounding cannot build up: 90 steps
    // give 1.5.
    return double(clocks.steps) / StepsPerSecond;
}

int64_t Time::StepCount() {
    return clocks.steps;
}

float Time::Scale() {
    return clocks.scale;
}

void Time::SetScale(float scale) {
    clocks.scale = std::isfinite(scale) && scale > 0 ? scale : 0;
}

void Time::Advance() {
    ++clocks.steps;
    clocks.delta = StepSeconds * clocks.scale;
    clocks.now += double(clocks.scale) / StepsPerSecond;
}
