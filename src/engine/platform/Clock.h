#pragma once

#include <chrono>

/// The time of day. It is the system's until `Set`; from then on it advances with the steps.
namespace Clock {

using TimePoint = std::chrono::sys_time<std::chrono::microseconds>;

TimePoint Now();
double UnixSeconds();
/// How far local time is ahead of UTC at that moment.
std::chrono::seconds UtcOffset(TimePoint moment);

void Set(double unixSeconds);
/// Moves a clock that was set; the system's clock moves by itself.
void Advance(double seconds);

}  // namespace Clock
