/*
 * Pins down the conventions of rotations, transforms and curves with small cases worked out by
 * hand.
 */
#include <gtest/gtest.h>

#include "engine/Core.h"

TEST(Math, AxesAreLeftHandedAndEulerAnglesComeBack) {
    EXPECT_LT(Vec3::Distance(Quat::Euler(0, -90, 0) * Vec3::Right, Vec3::Forward), 1e-5f);
    // Turning about x takes up to forward, then y takes forward to right. In the other order y
    // would leave up unchanged and the result would be forward.
    EXPECT_LT(Vec3::Distance(Quat::Euler(90, 90, 0) * Vec3::Up, Vec3::Right), 1e-5f) << "x applies before y";

    // With x at 90 the y and z turns share one axis; the angles must still come back as 40 and 0.
    for (const Vec3 angles : {Vec3{10, 200, 30}, Vec3{300, 45, 350}, Vec3{90, 40, 0}, Vec3{0, 180, 0}}) {
        const Quat rotation = Quat::Euler(angles);
        EXPECT_LT(Vec3::Distance(rotation.EulerAngles(), angles), 0.01f);
        const Quat looking = Quat::LookRotation(rotation * Vec3::Forward, rotation * Vec3::Up);
        EXPECT_LT(Quat::Angle(looking, rotation), 0.01f);
    }
}

TEST(Math, InverseOfAFlattenedTransformIsFinite) {
    const Affine flat = Affine::TRS({1, 2, 3}, {}, {2, 2, 0});
    // x and y are undone as (3 - 1) / 2 and (6 - 2) / 2, while the axis with scale 0 gives 0
    // instead of a division by zero.
    EXPECT_EQ(flat.InversePoint({3, 6, 9}), Vec3(1, 2, 0));
}

TEST(Math, CurvePassesThroughItsKeysWithoutOvershoot) {
    // The middle key is the highest, so a smooth curve through it could easily rise above 1.5.
    const Curve hop{{0, 0}, {0.25, 1.5}, {1, 1}};
    EXPECT_FLOAT_EQ(hop.Evaluate(0.25f), 1.5f);
    EXPECT_FLOAT_EQ(hop.Evaluate(7), 1);
    for (float t = 0; t < 1; t += 0.01f) EXPECT_LE(hop.Evaluate(t), 1.5f);
}
