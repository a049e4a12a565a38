#pragma once

#include <cstdint>

/// The clocks of the step. Real time counts steps and never stops; game time runs at the time scale.
namespace Time {

constexpr int StepsPerSecond = 60;
constexpr float StepSeconds = 1.f / StepsPerSecond;
/// Absorbs rounding, so that half a second is 30 steps and not 31.
constexpr double Tolerance = 1e-5;

/// Game seconds in this step: 0 while the game is paused.
float Delta();
constexpr float RealDelta() {
    return StepSeconds;
}
/// Seconds since the start of the run.
double Now();
double RealNow();
int64_t StepCount();

float Scale();
/// Holds from the next step. Anything negative or not finite counts as 0.
void SetScale(float scale);

/// Begins a step. For the engine.
void Advance();

}  // namespace Time
