#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/Ease.h"
#include "engine/math/Vec2.h"

/// A value over time, constant before its first key and after its last. With no keys it is the line from 0 to 1.
///
///     Curve hop{{0, 0}, {0.3, 1.2}, {1, 1}};
class Curve {
public:
    Curve() = default;
    /// A smooth curve through (time, value) keys that never overshoots them.
    Curve(std::initializer_list<Vec2> keys) : Curve(Smooth(keys)) {}
    /// An ease as a curve over 0..1.
    Curve(Ease ease) : ease(ease) {}
    static Curve Smooth(std::vector<Vec2> keys);
    /// Straight lines between the keys.
    static Curve Linear(std::vector<Vec2> keys);
    static Curve Constant(float value) { return Linear({{0, value}, {1, value}}); }

    float Evaluate(float time) const;
    /// The time of the last key.
    float Duration() const { return keys.empty() ? 1 : keys.back().x; }

private:
    std::vector<Vec2> keys;
    std::vector<float> slopes;  ///< One for each key; none for straight lines.
    Ease ease = Ease::Linear;
};
