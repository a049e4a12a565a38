/*
 * Makes lists of points for flat outlines and for paths in space, by smoothing or rounding given
 * points or from formulas. Both kinds of smoothing share `CurveThrough`, and both kinds of
 * rounding share `AddCorner`. Closed outlines leave the step from last point to first implied
 * rather than repeating a point. The heart and the leaf are drawn as a right half, smoothed, then
 * completed by `Symmetric`.
 */
#include "engine/model/Outline.h"

#include <algorithm>
#include <cmath>

namespace Shapes {
namespace {

/// A Catmull-Rom curve whose tangents are scaled to each span, so that uneven spacing makes no loops.
template <class Point>
std::vector<Point> CurveThrough(const std::vector<Point>& points, int steps, bool closed) {
    const int count = static_cast<int>(points.size());
    if (count < 3 || steps < 2) return points;
    // A loop wraps round, and adding `count` keeps index -1 valid. An open curve repeats its end
    // points, so the slope there comes from the single span beside it.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const auto slope = [&](int i) {
        // Dividing by the length of both spans makes this a direction of at most unit length; the
        // floor covers points that coincide.
        return (at(i + 1) - at(i - 1)) / std::max((at(i + 1) - at(i)).Length() + (at(i) - at(i - 1)).Length(), 1e-6f);
    };
    std::vector<Point> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const float span = (at(i + 1) - at(i)).Length();
        for (int step = 0; step < steps; ++step) {
            const float t = 1.0f * step / steps;
            const float rest = 1 - t;
            // The second part vanishes at t = 0, so the curve passes through every given point.
            // `t` stops short of 1, because the next span begins there.
            curve.push_back(Math::Mix(at(i), at(i + 1), t * t * (3 - 2 * t)) +
                            (slope(i) * rest - slope(i + 1) * t) * (span * t * rest));
        }
    }
    // No span follows the last point of an open curve, so it is added here: 4 points at 2 steps
    // give 3 * 2 + 1 = 7.
    if (!closed) curve.push_back(points.back());
    return curve;
}

void AddCorner(Outline& outline, Vec2 before, Vec2 corner, Vec2 after, float radius, int steps) {
    const auto toward = [&](Vec2 other) {
        // The cut lies `radius` along the side, but never past 0.49 of it, so the cuts from its
        // two corners can't cross.
        return Math::Mix(corner, other, std::min(radius / std::max((other - corner).Length(), 1e-6f), 0.49f));
    };
    for (int step = 0; step <= steps; ++step) {
        const float t = 1.0f * step / steps;
        // A quadratic curve from one cut to the other, pulled towards the corner without touching
        // it. Each corner becomes `steps + 1` points.
        outline.push_back(Math::Mix(Math::Mix(toward(before), corner, t), Math::Mix(corner, toward(after), t), t));
    }
}

}  // namespace

Outline Smooth(const Outline& points, int steps) {
    return CurveThrough(points, steps, false);
}

Outline SmoothLoop(const Outline& points, int steps) {
    return CurveThrough(points, steps, true);
}

std::vector<Vec3> SmoothPath(const std::vector<Vec3>& points, int steps) {
    return CurveThrough(points, steps, false);
}

Outline Rounded(const Outline& points, float radius, int steps) {
    if (points.size() < 3 || radius <= 0 || steps < 1) return points;
    Outline rounded{points.front()};
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        AddCorner(rounded, points[i - 1], points[i], points[i + 1], radius, steps);
    }
    rounded.push_back(points.back());
    return rounded;
}

Outline RoundedLoop(const Outline& points, float radius, int steps) {
    if (radius <= 0 || steps < 1) return points;
    const size_t count = points.size();
    Outline rounded;
    for (size_t i = 0; i < count; ++i) {
        // Adding `count` before subtracting keeps the unsigned index from wrapping below zero at
        // the first corner.
        AddCorner(rounded, points[(i + count - 1) % count], points[i], points[(i + 1) % count], radius, steps);
    }
    return rounded;
}

Outline Symmetric(const Outline& half) {
    Outline whole = half;
    // Walks back from the last point, so the mirrored side carries on where the half ended. Points
    // at exactly x = 0 aren't doubled: (0, 0), (1, 1), (0, 2) gain only (-1, 1).
    for (auto point = half.rbegin(); point != half.rend(); ++point) {
        if (point->x != 0) whole.push_back({-point->x, point->y});
    }
    return whole;
}

Outline Oval(float radiusX, float radiusY, int points) {
    Outline oval;
    for (int i = 0; i < points; ++i) {
        const float angle = 2 * Math::Pi * i / points;
        oval.push_back({std::cos(angle) * radiusX, std::sin(angle) * radiusY});
    }
    return oval;
}

Outline RoundedRect(float width, float height, float radius, int steps) {
    const float x = width / 2, y = height / 2;
    return RoundedLoop({{x, -y}, {x, y}, {-x, y}, {-x, -y}}, radius, steps);
}

Outline Star(int tips, float outerRadius, float innerRadius) {
    Outline star;
    for (int i = 0; i < tips * 2; ++i) {
        // Starts at the top and alternates tips with notches: 5 tips make 10 points, 36 degrees
        // apart.
        const float angle = Math::Pi * i / tips;
        star.push_back(Vec2{-std::sin(angle), std::cos(angle)} * (i % 2 == 0 ? outerRadius : innerRadius));
    }
    return star;
}

Outline Heart(float width) {
    // Runs up the right side from the bottom tip to the notch, for a heart about 1 wide; scaling
    // comes after smoothing.
    Outline half = Smooth({{0, -0.45f}, {0.36f, -0.1f}, {0.5f, 0.2f}, {0.4f, 0.41f}, {0.18f, 0.44f}, {0, 0.26f}}, 2);
    for (Vec2& point : half) point = point * width;
    return Symmetric(half);
}

Outline Leaf(float length, float width) {
    return Symmetric(Smooth({{0, 0}, {width * 0.48f, length * 0.3f}, {width * 0.38f, length * 0.65f}, {0, length}}, 2));
}

std::vector<Vec3> Arc(float radius, float fromDegrees, float toDegrees, int points) {
    std::vector<Vec3> arc;
    for (int i = 0; i < points; ++i) {
        // Both ends are included, so 5 points from 0 to 180 degrees lie 45 apart.
        const float angle = Math::Mix(fromDegrees, toDegrees, i / (points - 1.0f)) * Math::Pi / 180;
        arc.push_back({std::cos(angle) * radius, std::sin(angle) * radius, 0});
    }
    return arc;
}

std::vector<Vec3> Helix(float startRadius, float endRadius, float height, float turns, int pointsPerTurn) {
    // At least one segment, so there are always two points. Negative turns wind the other way, and
    // 2.5 turns at 8 per turn give 20 segments and 21 points.
    const int last = std::max(1, static_cast<int>(std::abs(turns) * pointsPerTurn));
    std::vector<Vec3> helix;
    for (int i = 0; i <= last; ++i) {
        const float t = 1.0f * i / last;
        const float radius = Math::Mix(startRadius, endRadius, t);
        helix.push_back(
            {std::cos(2 * Math::Pi * turns * t) * radius, height * t, std::sin(2 * Math::Pi * turns * t) * radius});
    }
    return helix;
}

}  // namespace Shapes
