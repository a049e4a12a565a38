/*
 * Checks positions, headings and distances along paths laid through points, measured in arc
 * length. It covers distances beyond both ends, a closed path moved and scaled by its node, and
 * paths without any length.
 */
#include "engine/EngineTest.h"
#include "engine/animation/ScenePath.h"

namespace {

using End = EndOfPathInstruction;
using BezierPathTest = EngineTest;

TEST_F(BezierPathTest, EndRulesReadDistancesPastTheEnds) {
    // The uneven spacing of 1 and 9 shows that distance follows length and not the number of
    // points.
    const auto path = BezierPath::Through({{0, 0, 0}, {0, 0, 1}, {0, 0, 10}});
    const struct {
        End end;
        // On a length of 10, Loop wraps 12 to 2 and -3 to 7. Reverse walks back from the end, so
        // 12 is 8 facing backwards, and 23 is 3 on the way out again.
        float distance, z, heading;
    } cases[] = {{End::Stop, 4, 4, 1},  {End::Stop, 12, 10, 1},    {End::Stop, -3, 0, 1},   {End::Loop, 12, 2, 1},
                 {End::Loop, -3, 7, 1}, {End::Reverse, 12, 8, -1}, {End::Reverse, 23, 3, 1}};
    for (const auto& [end, distance, z, heading] : cases) {
        EXPECT_TRUE(IsNear(path.PointAt(distance, end), {0, 0, z})) << distance;
        EXPECT_TRUE(IsNear(path.RotationAt(distance, end) * Vec3::Forward, {0, 0, heading})) << distance;
    }
}

TEST_F(BezierPathTest, AClosedPathStandsInTheWorldWithItsNode) {
    Node& node = Node::Create("Round").SetPosition({0, 0, 100}).SetLocalScale(5);
    // Four points of a unit circle, scaled by 5, give a circumference of about 31.4 around z =
    // 100. A quarter of the way on lies the second point.
    auto& path =
        ScenePath::AddTo(node, BezierPath::Through({Vec3::Right, Vec3::Forward, Vec3::Left, Vec3::Back}, true));
    EXPECT_NEAR(path.Length(), Math::Tau * 5, 0.05);
    EXPECT_TRUE(IsNear(path.PointAt(path.Length() / 4), {0, 0, 105}));
    EXPECT_TRUE(IsNear(path.DirectionAt(path.Length() / 4), Vec3::Left));
    // The nearest place is {-5, 0, 100}, opposite the start.
    EXPECT_NEAR(path.ClosestDistance({-3, 2, 100}), path.Length() / 2, 0.1);
}

TEST_F(BezierPathTest, TooFewPointsGiveAPlaceToStand) {
    // No point, one point and two equal points all have length 0, which the looping rule must not
    // divide by.
    for (const std::vector<Vec3>& points : {std::vector<Vec3>{}, {Vec3::Zero}, {Vec3::Zero, Vec3::Zero}}) {
        const auto path = BezierPath::Through(points);
        EXPECT_EQ(path.PointAt(3, End::Loop), Vec3::Zero);
        EXPECT_EQ(path.ClosestDistance(Vec3::One), 0);
    }
}

}  // namespace
