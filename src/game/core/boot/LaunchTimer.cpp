/*
 * Measures the time between StartTimer and StopTimer and writes it on the label.
 */
#include "game/core/boot/LaunchTimer.h"

#include <chrono>

#include "engine/ui/UiText.h"

namespace {

using Stopwatch = std::chrono::steady_clock;

auto& startedAt = RunStatic<std::optional<Stopwatch::time_point>>();

}  // namespace

void LaunchTimer::StartTimer() {
    startedAt = Stopwatch::now();
}

void LaunchTimer::StopTimer() {
    const auto now = Stopwatch::now();
    // The exchange clears the start, so a stop with no start before it shows 0.000.
    const std::chrono::duration<double> elapsed = now - std::exchange(startedAt, std::nullopt).value_or(now);
    if (Instance().label) Instance().label->SetText(fmt::format("Loaded Time: {:.3f} s", elapsed.count()));
}
