/*
 * Builds keyed curves and evaluates them. Linear leaves the slopes empty, which Evaluate takes as
 * straight lines, while Smooth adds one slope for each key. Keys must be in order of time, since
 * Evaluate finds its span by binary search.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace {

float SlopeBetween(Vec2 a, Vec2 b) {
    // Keys at the same time count as flat, which avoids a division by zero.
    return b.x > a.x ? (b.y - a.y) / (b.x - a.x) : 0;
}

}  // namespace

Curve Curve::Linear(std::vector<Vec2> keys) {
    Curve curve;
    curve.keys = std::move(keys);
    return curve;
}

Curve Curve::Smooth(std::vector<Vec2> points) {
    Curve curve = Linear(std::move(points));
    const std::vector<Vec2>& keys = curve.keys;
    if (keys.size() < 3) return curve;

    curve.slopes.push_back(SlopeBetween(keys[0], keys[1]));
    for (size_t i = 1; i + 1 < keys.size(); ++i) {
        // The harmonic mean, and flat at a peak, keeps each span between its two keys.
        const float before = SlopeBetween(keys[i - 1], keys[i]), after = SlopeBetween(keys[i], keys[i + 1]);
        // Slopes 1 and 3 give 1.5, nearer the gentler one.
        curve.slopes.push_back(before * after > 0 ? 2 * before * after / (before + after) : 0);
    }
    curve.slopes.push_back(SlopeBetween(keys[keys.size() - 2], keys.back()));
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return Eased(ease, time);
    // Written as a negation so that a NaN time also stops here.
    if (!(time > keys.front().x)) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;

    // The returns above ensure a key on both sides of the time, and a span above zero.
    const size_t next = std::ranges::upper_bound(keys, time, {}, &Vec2::x) - keys.begin();
    const Vec2 a = keys[next - 1], b = keys[next];
    const float span = b.x - a.x, t = (time - a.x) / span;
    if (slopes.empty()) return Math::Mix(a.y, b.y, t);
    // Zero at both ends of the span, so the slopes never move the curve off its keys.
    const float bend = t * (1 - t) * (slopes[next - 1] * (1 - t) - slopes[next] * t) * span;
    return Math::Mix(a.y, b.y, t * t * (3 - 2 * t)) + bend;
}
