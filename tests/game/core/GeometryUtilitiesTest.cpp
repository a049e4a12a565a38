/*
 * Checks the geometry helpers with small tables of inputs and hand-computed results, without an
 * engine. Results that come through reference parameters start from values that no case expects,
 * so a helper that forgets to write them fails.
 */
#include <gtest/gtest.h>

#include "game/core/utilities/FloatRemap.h"
#include "game/core/utilities/MathfUtility.h"
#include "game/core/utilities/ShapeData.h"
#include "game/core/utilities/VectorUtility.h"

TEST(GeometryUtilities, SegmentsCrossOnlyWithinBothAndInOnePlane) {
    const struct {
        const char* what;
        Vec3 from, to;
        bool crosses;
        Vec3 at;
    } cases[] = {
        {"across", {1, -1, 0}, {1, 1, 0}, true, {1, 0, 0}},     {"at an end", {2, 0, 0}, {2, 1, 0}, true, {2, 0, 0}},
        {"beyond the first", {3, -1, 0}, {3, 1, 0}, false, {}}, {"beyond the second", {1, 1, 0}, {1, 2, 0}, false, {}},
        {"parallel", {0, 1, 0}, {2, 1, 0}, false, {}},          {"skew", {1, -1, 0.001}, {1, 1, 0.001}, false, {}},
    };
    for (const auto& each : cases) {
        Vec3 at = Vec3::One;
        // The first segment runs from x = 0 to x = 2 in each case. Touching its end counts as
        // crossing, x = 3 lies past it, and being 0.001 out of plane is already a miss. A miss
        // also resets the point.
        EXPECT_EQ(VectorUtility::LineIntersection(at, {0, 0, 0}, {2, 0, 0}, each.from, each.to), each.crosses)
            << each.what;
        EXPECT_EQ(at, each.at) << each.what;
    }
}

TEST(GeometryUtilities, ProjectionStaysOnTheSegment) {
    const struct {
        Vec3 point, end, nearest;
        float distance, along;
    } cases[] = {
        {{1, 3, 0}, {4, 0, 0}, {1, 0, 0}, 3, 0.25f},
        {{7, 4, 0}, {4, 0, 0}, {4, 0, 0}, 5, 1},
        {{-2, 0, 0}, {4, 0, 0}, {0, 0, 0}, 2, 0},
        {{0, 2, 0}, {0, 0, 0}, {0, 0, 0}, 2, 0},
    };
    for (const auto& each : cases) {
        float distance = -1;
        float along = -1;
        // The along value is a fraction, not a length: x = 1 on a segment of 4 gives 0.25. The
        // point (7, 4) is held at the end (4, 0), 3 across and 4 up, hence distance 5. A segment
        // without length gives 0 and not a division by zero.
        EXPECT_EQ(VectorUtility::ProjectPointLine(each.point, Vec3::Zero, each.end, distance, along), each.nearest);
        EXPECT_FLOAT_EQ(distance, each.distance);
        EXPECT_FLOAT_EQ(along, each.along);
    }
}

TEST(GeometryUtilities, RemapsDoNotClamp) {
    // 30 lies two spans above 10 in the range 10 to 20, so the result is two spans above 1, which
    // is 3.
    EXPECT_FLOAT_EQ(MathfUtility::Remap(30, 10, 20, 1, 2), 3);
    EXPECT_FLOAT_EQ(FloatRemap::Remap(-100, 0, 100, 50, 100), 0);
}

TEST(GeometryUtilities, OutlinesAreClosedAndSnapNearTheGrid) {
    ShapeData shape;
    EXPECT_EQ(shape.Segments(), 8);
    shape.CirclePreset(4);
    // Four segments give five corners, as the last repeats the first to close the outline.
    const std::vector<Vec2> corners = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    ASSERT_EQ(shape.vertices.size(), corners.size());
    for (size_t i = 0; i < corners.size(); ++i) EXPECT_LT(Vec2::Distance(shape.vertices[i], corners[i]), 1e-6f);

    // On a grid of 10 with reach 4, 23.7 is 3.7 away from 20 and snaps; 25 is 5 away from both
    // neighbours and stays.
    for (const auto [value, snapped] : {std::pair{23.7f, 20}, {27.f, 30}, {25.f, 25}, {-8.f, -10}}) {
        EXPECT_EQ(ShapeData::SnapTo(value, 10, 4), snapped) << value;
    }
    // A grid of 0 cannot be divided by; the value just loses its fraction.
    EXPECT_EQ(ShapeData::SnapTo(23.7f, 0, 4), 23);
}
