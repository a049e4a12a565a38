/*
 * Builds a closed circular outline and rounds values to a grid with a limited pull.
 */
#include "game/core/utilities/ShapeData.h"

ShapeData::ShapeData() {
    constexpr int defaultSegments = 8;
    CirclePreset(defaultSegments);
}

void ShapeData::CirclePreset(int segments) {
    vertices = {Vec2::Right};
    // Runs up to and including `segments` to close the outline: 8 segments give 9 points, 45
    // degrees apart.
    for (int i = 1; i <= segments; ++i) vertices.push_back(Vec2::Polar(360.f / segments * i));
}

int ShapeData::SnapTo(float val, int snapInterval, int threshold) {
    const int whole = int(val);
    if (snapInterval <= 0) return whole;

    // With interval 5 and threshold 2, 11 goes to 10, 14 goes to 15, and 13 stays.
    const int lower = snapInterval * Math::FloorToInt(val / snapInterval);
    const int upper = lower + snapInterval;
    if (whole - lower < threshold) return lower;
    return upper - whole < threshold ? upper : whole;
}
