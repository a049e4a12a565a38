/*
 * Drops and drags chains, strips, small solids and discs on a stage and checks that they come to
 * rest, hold together and stay inside. Builders hang bodies under the stage, and the helpers read
 * their local positions, so motion of the stage does not count and small gaps are not lost to
 * rounding far from the origin. Where Settles gets a check, it runs after every step, so a brief
 * breach fails a test even if the pile ends well.
 */
#include "engine/physics/PhysicsFixture.h"

namespace {

using Bodies = std::vector<Rigidbody*>;

constexpr float NoodleLink = 0.5f;
constexpr float StripLink = 0.2f;

std::vector<Vec3> LocalPositions(const Bodies& bodies) {
    std::vector<Vec3> positions;
    for (const Rigidbody* body : bodies) positions.push_back(body->Self().LocalPosition());
    return positions;
}

// Pairs by index, so `from` must come from the same list in the same order. An empty list gives 0.
float LargestMove(const Bodies& bodies, const std::vector<Vec3>& from) {
    float largest = 0;
    for (size_t i = 0; i < bodies.size(); ++i) {
        largest = std::max(largest, Vec3::Distance(bodies[i]->Self().LocalPosition(), from[i]));
    }
    return largest;
}

Bounds Extent(const Bodies& bodies) {
    Bounds bounds;
    for (const Vec3 position : LocalPositions(bodies)) bounds.Encapsulate(position);
    return bounds;
}

/// The widest gap at a joint whose other anchor is at `otherAnchor`.
float WidestGap(const Bodies& links, Vec3 otherAnchor) {
    float widest = 0;
    for (const Rigidbody* link : links) {
        const auto* joint = link->Self().Get<ConfigurableJoint>();
        if (!joint) continue;
        const Vec3 own = link->Self().LocalMatrix().Point(joint->Settings().anchor);
        widest = std::max(widest, Vec3::Distance(own, joint->ConnectedBody()->Self().LocalMatrix().Point(otherAnchor)));
    }
    return widest;
}

class PhysicsPile : public PhysicsFixture {
protected:
    // Walls at 2.6 that are 0.2 thick leave an inside of 5 by 5, which is why the tests hold the
    // pile's extent below 5. They reach up to 24, above hanging noodles that end near 22.5.
    void AddTray() {
        AddFloor();
        for (const float side : {-2.6f, 2.6f}) {
            AddBox({side, 12, 0}, {0.2, 24, 6});
            AddBox({0, 12, side}, {6, 24, 0.2});
        }
    }

    /// A link that points along `down`, joined to the one below it.
    Rigidbody& AddNoodleLink(Vec3 position, Vec3 down, Rigidbody* below) {
        Node& node = stage->AddChild("Link", position).SetLocalRotation(Quat::FromTo(Vec3::Forward, down));
        node.Add<Collider>().SetCapsule(0.1f, NoodleLink * 1.5f, ColliderAxis::Z);
        Rigidbody& link = node.Add<Rigidbody>().SetDrag(0.3f, 3);
        const JointAxis swing = JointAxis::Limited(350);
        if (below) {
            // Local z points down, so the link's own anchor is its lower end. It meets the upper
            // end of the link below, (0, 0, -0.25), the point that tests pass to WidestGap.
            node.Add<ConfigurableJoint>().Connect(*below,
                                                  {.anchor = {0, 0, NoodleLink / 2}, .angular = {swing, swing}});
        }
        return link;
    }

    /// Noodles of 25 links that hang ten units above the floor.
    Bodies AddNoodles(int count) {
        Rng rng(3);
        Bodies links;
        for (int noodle = 0; noodle < count; ++noodle) {
            Vec3 end{noodle % 6 * 0.6 - 1.5, 10, noodle / 6 * 0.8 - 0.8};
            for (int i = 0; i < 25; ++i) {
                const Vec3 up = (Vec3::Up + rng.InSphere() * 0.08f).Normalized();
                links.push_back(&AddNoodleLink(end + up * (NoodleLink / 2), -up, i > 0 ? links.back() : nullptr));
                end += up * NoodleLink;
            }
        }
        return links;
    }

    // Link i starts at (0, 0, -StripLink) as seen from link i - 1, and that is the anchor to pass
    // to WidestGap for strips.
    Bodies AddStrip(Vec3 start, Vec3 euler) {
        Bodies links;
        for (int i = 0; i < 40; ++i) {
            Node& node = stage->AddChild("Link", start + Quat::Euler(euler) * Vec3::Back * (StripLink * i), euler);
            node.Add<Collider>().SetBox({0.95, 0.3, StripLink});
            Rigidbody& link = node.Add<Rigidbody>();
            if (i > 0) node.Add<ConfigurableJoint>().Connect(*links.back(), {.angular = {JointAxis::Limited(2)}});
            links.push_back(&link);
        }
        return links;
    }
};

TEST_F(PhysicsPile, NoodlesComeToRestAndRideWithTheirDish) {
    AddTray();
    const Bodies links = AddNoodles(18);
    ASSERT_TRUE(Settles(links, 15, [&] {
        EXPECT_GT(Extent(links).min.y, 0.03f);
        EXPECT_LT(WidestGap(links, {0, 0, -NoodleLink / 2}), 0.1f);
    }));
    EXPECT_LT(Extent(links).Size().MaxComponent(), 5);
    EXPECT_LT(WidestGap(links, {0, 0, -NoodleLink / 2}), 0.02f);

    const std::vector<Vec3> rest = LocalPositions(links);
    // The stage now moves under sleeping bodies: a jump, a drop and 40 turns of 3 degrees. They
    // must ride along asleep, and even shrinking to nothing must leave their local positions
    // exactly as they were.
    stage->Translate({0, 25, 100});
    Tween::MoveY(stage, 0, 0.5f);
    for (int i = 0; i < 40; ++i) {
        stage->Rotate({0, 3, 0});
        Step();
    }
    EXPECT_TRUE(AllSleep(links));
    Tween::Scale(stage, 0.f, 0.3f);
    RunFor(1);
    EXPECT_EQ(LargestMove(links, rest), 0);

    stage->SetLocalScale(1);
    RunFor(0.5f);
    EXPECT_LT(LargestMove(links, rest), 0.2f);
}

TEST_F(PhysicsPile, AMovingDishKeepsALoadThatIsStillFalling) {
    AddTray();
    const Bodies links = AddNoodles(3);
    RunFor(2);
    // About 110 units in one second, so the walls have to carry the noodles along.
    Tween::Move(stage, {40, -25, FarZ + 100}, 1);
    EXPECT_TRUE(Settles(links, 10, [&] { EXPECT_GT(Extent(links).min.y, 0.03f); }));
    EXPECT_LT(Extent(links).Size().MaxComponent(), 5);
}

TEST_F(PhysicsPile, ANoodlePressedFromAMovingNozzleStaysWhole) {
    AddFloor();
    Bodies links{&AddNoodleLink({0, 8, 0}, Vec3::Down, nullptr).SetKinematic(true)};
    for (int step = 1; step <= 360 && !HasFailure(); ++step) {
        Rigidbody& head = *links.back();
        // Six steps lower the head by one link length, while the cosine swings it about 1.8 (0.15
        // * 12) to either side.
        head.Self().Translate({0.15 * std::cos(step / 12.0), -NoodleLink / 6, 0});
        if (step % 6 == 0) {
            const Vec3 above = head.Self().LocalPosition() + Vec3::Up * NoodleLink;
            // The new link is held before the head is let go, so one link is held in every step.
            // `head` refers to the body, not to the vector's slot, and stays valid when push_back
            // reallocates.
            links.push_back(&AddNoodleLink(above, Vec3::Down, &head).SetKinematic(true));
            head.SetKinematic(false);
        }
        Step();
        EXPECT_LT(WidestGap(links, {0, 0, -NoodleLink / 2}), 0.1f) << step;
        EXPECT_LT(Extent(links).max.y, 8.5f) << step;
    }
    EXPECT_LT(Extent(links).min.y, 0.2f);
    EXPECT_GT(Extent(links).min.y, 0.05f);
}

TEST_F(PhysicsPile, AStripForcedPastItsLimitsBendsCalmly) {
    const Bodies links = AddStrip({}, {});
    Node& end = links.front()->SetKinematic(true).Self();
    links.back()->SetKinematic(true);
    for (int step = 1; step <= 120; ++step) {
        const float share = step / 120.f;
        // Turns the end by 90 degrees, though 39 joints of 2 degrees give way by only 78. The ends
        // stay within the 7.8 units that the strip spans: at the finish they are about 7 apart.
        end.SetLocalPosition({0, 7 * std::sin(share * Math::Pi / 2), -7.5 * share}).SetLocalEuler({-90 * share, 0, 0});
        Step();
        ASSERT_LT(WidestGap(links, {0, 0, -StripLink}), 0.07f) << step;
    }
    EXPECT_TRUE(Settles({links.begin() + 1, links.end() - 1}, 3, [] {}));
}

TEST_F(PhysicsPile, StripsDroppedOnEndFallIntoAPile) {
    AddFloor();
    Bodies links;
    for (int i = 0; i < 6; ++i) {
        // A pitch of 88 turns local back almost straight up, so the first link is the lowest, at
        // 11 + i, and the strip stands nearly on end.
        const Bodies strip = AddStrip(Vec3(i % 3 - 1.5, 11 + i, i / 3 * 0.6), Vec3(88, i * 3 - 8, 0));
        links.insert(links.end(), strip.begin(), strip.end());
    }
    ASSERT_TRUE(Settles(links, 12, [&] {
        EXPECT_GT(Extent(links).min.y, 0.03f);
        EXPECT_LT(WidestGap(links, {0, 0, -StripLink}), 0.08f);
    }));
    EXPECT_LT(Extent(links).max.y, 2);
    EXPECT_LT(WidestGap(links, {0, 0, -StripLink}), 0.01f);
}

TEST_F(PhysicsPile, SmallFastPiecesStayOnAThinPlate) {
    stage->AddChild("Plate", {0, -0.1, 0}).Add<Collider>().SetCylinder(12, 0.2f);
    Rng rng;
    Bodies pieces;
    for (int i = 0; i < 300; ++i) {
        // Pieces start 6 to 14 high and already fall at 10. One that slipped through the plate
        // would go on falling and fail the check.
        Collider& collider = AddBox(rng.InSphere() * 4 + Vec3::Up * 10, {0.3, 0.1, 0.2});
        if (i % 3 == 1) collider.SetSphere(0.1f);
        if (i % 3 == 2) collider.SetCapsule(0.06f, 0.4f);
        pieces.push_back(&collider.Self().SetLocalRotation(rng.Rotation()).Add<Rigidbody>().SetVelocity({0, -10, 0}));
    }
    EXPECT_TRUE(Settles(pieces, 10, [&] { EXPECT_GT(Extent(pieces).min.y, -0.04f); }));
    EXPECT_GT(Extent(pieces).min.y, 0.03f);
}

// Turned walls have boxes far larger than themselves, and discs lean on them and on each other at every angle.
TEST_F(PhysicsPile, DiscsThrownIntoABowlOfLeaningWallsStayInIt) {
    constexpr int Sides = 10;
    constexpr float FloorRadius = 3, RimRadius = 4.5f, RimHeight = 2;
    stage->AddChild("Floor", {0, -0.4, 0}).Add<Collider>().SetCylinder(FloorRadius + 0.4f, 0.8f);
    for (int i = 0; i < Sides; ++i) {
        Node& side = stage->AddChild("Side", {}, {0, 360.f * float(i) / Sides, 0});
        const float lean = std::atan2(RimRadius - FloorRadius, RimHeight) * Math::RadToDeg;
        // Leaning by 36.87 degrees, a wall 2.5 long has its inner face run from radius 3 at the
        // floor to 4.5 at height 2. Ten sides need a width of 2.92 at the rim, which 3 covers.
        side.AddChild("Wall", {0, 0, FloorRadius}, {lean, 0, 0}).Add<Collider>().SetBox({3, 2.5, 0.4}, {0, 1.25, 0.2});
    }
    Rng rng(5);
    Bodies discs;
    for (int i = 0; i < 60; ++i) {
        Node& disc = stage->AddChild("Disc", rng.InSphere() * 2 + Vec3::Up * (3 + 0.05f * i));
        disc.SetLocalRotation(rng.Rotation()).Add<Collider>().SetCylinder(i % 2 ? 0.35f : 0.5f, 0.2f, ColliderAxis::Z);
        discs.push_back(&disc.Add<Rigidbody>().SetVelocity(rng.InSphere()));
    }
    // The walls' inner faces make a polygon about the circle that they touch.
    const float corner = 1 / Math::CosDeg(180.f / Sides);
    const auto inside = [&] {
        for (const Rigidbody* disc : discs) {
            const Vec3 at = disc->Self().LocalPosition();
            // One that lands flat may dip into the floor for a step.
            EXPECT_GT(at.y, -0.05f);
            // At height 1 the limit is 3.75 * 1.051, about 3.94, the distance of a corner between
            // two walls.
            EXPECT_LT(Vec2(at.x, at.z).Length(), (FloorRadius + (RimRadius - FloorRadius) * at.y / RimHeight) * corner);
        }
    };
    EXPECT_TRUE(Settles(discs, 10, inside));
    // Lying flat on the floor they are 0.1 above it.
    EXPECT_GT(Extent(discs).min.y, 0.09f);
}

TEST_F(PhysicsPile, AnIdleSceneCostsAlmostNothing) {
    for (int i = 0; i < 400; ++i) AddBox(Vec3(i % 20, 0, i / 20), Vec3::One).SetTrigger(i % 40 == 0);
    Rigidbody& cube = AddCube({5, 1, 5});
    ASSERT_TRUE(Settles({&cube}, 2, [] {}));
    const std::clock_t start = std::clock();
    Step(1000);
    // Milliseconds for 1000 steps are microseconds for one, hence the factor of 1e3.
    const double microseconds = (std::clock() - start) * 1e3 / CLOCKS_PER_SEC;
    RecordProperty("microsecondsPerStep", static_cast<int>(microseconds));
    EXPECT_LT(microseconds, 500);
}

TEST_F(PhysicsPile, TheSameStartGivesTheSamePile) {
    const auto drop = [this] {
        AddTray();
        const Bodies links = AddNoodles(4);
        RunFor(4);
        return LocalPositions(links);
    };
    const std::vector<Vec3> first = drop();
    // A new engine keeps no state of the first drop that could sway the second. The stage was made
    // under the old one, so it is replaced before `drop` reaches it again through `this`.
    std::destroy_at(&engine);
    std::construct_at(&engine);
    stage = Node::Create("Stage").SetPosition({0, 0, FarZ});
    EXPECT_TRUE(drop() == first);
}

}  // namespace
