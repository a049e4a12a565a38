#pragma once

/// The versions of an A/B test, as flags: a phase or location holds a mask of those in which it takes part.
enum class ABVersion { A = 1, B = 2, C = 4, D = 8, E = 16, All = 31 };

constexpr ABVersion operator|(ABVersion a, ABVersion b) {
    return ABVersion(int(a) | int(b));
}

/// Whether `mask` holds every bit of `version`.
constexpr bool HasVersion(ABVersion mask, ABVersion version) {
    return (int(mask) & int(version)) == int(version);
}
