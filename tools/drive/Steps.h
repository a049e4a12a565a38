#pragma once

#include <cmath>
#include <cstdint>

#include "engine/flow/Time.h"

/// The nearest number of steps.
inline int64_t StepsIn(double seconds) {
    return std::llround(seconds * Time::StepsPerSecond);
}

inline double SecondsIn(int64_t steps) {
    return double(steps) / Time::StepsPerSecond;
}

/// To three decimals, as figures are reported.
inline double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}
