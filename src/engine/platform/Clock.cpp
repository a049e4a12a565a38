/*
 * Tells the time from the system until a time is set, and afterwards from that start plus the
 * seconds advanced since.
 */
#include "engine/platform/Clock.h"

#include <ctime>
#include <optional>

#include "engine/base/RunStatic.h"

namespace {

using Seconds = std::chrono::duration<double>;

struct SteppedTime {
    // The elapsed time stays apart as a double, so that rounding to microseconds does not add up.
    // A step of 1/60 s is 16666.67 microseconds, and rounding each one would gain a third of a
    // microsecond.
    Clock::TimePoint start;
    Seconds elapsed{};
};

auto& stepped = RunStatic<std::optional<SteppedTime>>();

}  // namespace

Clock::TimePoint Clock::Now() {
    if (stepped) return stepped->start + std::chrono::round<TimePoint::duration>(stepped->elapsed);
    return std::chrono::floor<TimePoint::duration>(std::chrono::system_clock::now());
}

double Clock::UnixSeconds() {
    return Seconds(Now().time_since_epoch()).count();
}

std::chrono::seconds Clock::UtcOffset(TimePoint moment) {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
    std::tm local{};
    // When the local time cannot be worked out, the offset is zero.
    return std::chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

void Clock::Set(double unixSeconds) {
    // Setting the clock again also starts the elapsed time from zero.
    stepped = SteppedTime{TimePoint(std::chrono::round<TimePoint::duration>(Seconds(unixSeconds)))};
}

void Clock::Advance(double seconds) {
    if (stepped) stepped->elapsed += Seconds(seconds);
}
