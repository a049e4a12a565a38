#pragma once

#include <vector>

#include "engine/math/Vec2.h"

/// A closed outline, whose last point repeats its first: the cross-section of a tube. It starts as an octagon.
class ShapeData {
public:
    ShapeData();

    int Segments() const { return int(vertices.size()) - 1; }
    /// Replaces the outline with the unit circle, counter-clockwise from +x.
    void CirclePreset(int segments);

    /// `val` cut to a whole number, then drawn to a multiple of `snapInterval` that is nearer than `threshold`.
    static int SnapTo(float val, int snapInterval, int threshold);

    float size = 1;
    std::vector<Vec2> vertices;
    int snapX = 0;
    int snapY = 0;
};
