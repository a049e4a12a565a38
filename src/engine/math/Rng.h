#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/math/Quat.h"

/// A repeatable stream of random numbers. Models and effects keep one of their own; the rules use `Random()`.
class Rng {
public:
    explicit Rng(uint64_t seed = 1) : state(seed) {}

    uint32_t Next();
    /// In 0..1.
    float Value() { return float(Next() >> 8) / (1 << 24); }
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// From `low` up to but not including `end`; `low` when the range is empty.
    int Int(int low, int end) { return end > low ? int(low + Next() % (int64_t(end) - low)) : low; }
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InCircle();
    Vec3 OnSphere();
    Vec3 InSphere();
    Quat Rotation();

    /// One of the items. Throws when there are none.
    auto& Pick(auto& items) {
        if (std::empty(items)) throw std::out_of_range("There is nothing to pick from");
        return items[Int(0, int(std::size(items)))];
    }
    void Shuffle(auto& items) {
        for (int i = int(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Int(0, i + 1)]);
    }

private:
    uint64_t state;
};

/// The game's random source. Nothing that depends on drawing or sound may take from it.
Rng& Random();
