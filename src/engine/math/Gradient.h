#pragma once

#include <vector>

#include "engine/math/Color.h"

/// Colours blended along 0..1. With no stops it is white.
struct Gradient {
    struct Stop {
        float time = 0;
        Color color;
    };
    std::vector<Stop> stops;  ///< In order of time.

    Color Evaluate(float time) const {
        if (stops.empty()) return Color::White;
        for (size_t i = 1; i < stops.size(); ++i) {
            const Stop &a = stops[i - 1], &b = stops[i];
            if (time < b.time) return Color::Lerp(a.color, b.color, Math::InverseLerp(a.time, b.time, time));
        }
        return stops.back().color;
    }
};
