/*
 * Sashimi levels are tested through the slabs, the knife that runs along them and the strips it
 * cuts. Begin plays up to the slicing phase, and RunPast lets the knife travel until it is beyond
 * a given z. Scoring tests overwrite the record of done points with MarkDone, so they do not
 * depend on how well the knife was steered. The last test plays a whole level and follows its
 * strips from the cut to the plate.
 */
#include "FishTest.h"
#include "drive/player/Player.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/order/GameStash.h"
#include "game/fish/sashimi/FishSliceLevel.h"
#include "game/fish/sashimi/FishSlicePhase.h"
#include "game/fish/sashimi/SliceGraber.h"
#include "game/fish/sashimi/SliceObstacle.h"
#include "game/fish/sashimi/SlicePhysic.h"
#include "game/fish/sashimi/SlicePlayer.h"

namespace {

class Sashimi : public FishTest {
protected:
    FishSlicePhase& Begin(const std::string& level = "sashimi_first_cut") {
        return Reach<FishSlicePhase>(level, "FishSlicePhaseData");
    }

    // The knife travels towards smaller z. A timeout fails the test but leaves just this helper,
    // so the caller's remaining lines still run.
    void RunPast(const FishSlicePhase& phase, float z) {
        ASSERT_TRUE(driver->WaitUntil([&] { return phase.player->Self().Position().z < z; }));
    }

    // Replaces the flags of the first line alone, with the leading ones set. The slab needs a line
    // already, and done must not exceed points, or the fill would run past the end.
    static void MarkDone(Slice& slab, int done, int points) {
        slab.lines.at(0).isDone.assign(points, false);
        std::fill_n(slab.lines[0].isDone.begin(), done, true);
    }
};

/// How much longer or shorter the strip is than when it was cut, as a ratio.
float Stretch(const SlicePhysic& strip) {
    float now = 0, cut = 0;
    for (size_t i = 1; i < strip.chains.size(); ++i) {
        now += Vec3::Distance(strip.chains[i].rigidbody->Self().LocalPosition(),
                              strip.chains[i - 1].rigidbody->Self().LocalPosition());
        // Adding both edge points gives twice the middle of the strip, hence the division by two.
        // A strip needs at least two links, otherwise this ends in zero divided by zero.
        cut += Vec3::Distance(strip.pointsA[i] + strip.pointsB[i], strip.pointsA[i - 1] + strip.pointsB[i - 1]) / 2;
    }
    return now / cut;
}

TEST_F(Sashimi, LinesRoundToEvenAndTheMeanIsTruncatedBeforeThePenalty) {
    FishSlicePhase& phase = Begin();
    const auto& slabs = phase.Level->Slices;
    // One of 8 is 12.5 and rounds to 12, while 3 of 8 is 37.5 and rounds to 38: halves go to the
    // even number.
    MarkDone(*slabs[0], 1, 8);
    MarkDone(*slabs[1], 3, 8);
    MarkDone(*slabs[2], 8, 8);
    EXPECT_EQ(slabs[0]->GetResult(), 12);
    EXPECT_EQ(slabs[1]->GetResult(), 38);
    MarkDone(*slabs[2], 99, 100);
    // The mean of 12, 38 and 99 is 49.67, cut down to 49.
    EXPECT_EQ(phase.GetResult(), 49);
    phase.UpdateBadObstacleInfluence(10);
    EXPECT_EQ(phase.GetResult(), 39);
    // Penalties add up: 10 and 40 make 50, which is more than 49, and the result stops at 0.
    phase.UpdateBadObstacleInfluence(40);
    EXPECT_EQ(phase.GetResult(), 0);
}

TEST_F(Sashimi, ALineBreaksWhereItRisesAboveTheSlab) {
    Slice& slab = *Begin().Level->Slices[0];
    slab.countSegments = 10;
    // The counts below fit samples at tenths from 0 to 0.9. The curve gives 0.5, 0.66, 0.82 and
    // 0.98 before it passes 1, and 0.98, 0.82 and 0.66 after it comes back, so four points and
    // then three.
    slab.curve = Curve::Linear({{0, 0.5}, {0.5, 1.3}, {1, 0.5}});
    slab.Prepare();
    ASSERT_EQ(slab.lines.size(), 2u);
    EXPECT_EQ(slab.lines[0].points.size(), 4u);
    EXPECT_EQ(slab.lines[1].points.size(), 3u);

    const MeshData& mesh = slab.Self().Require<MeshRenderer>().mesh->Data();
    EXPECT_EQ(mesh.positions.size(), 88u);
    EXPECT_EQ(mesh.SubmeshCount(), 3);
    // A normal that faces away from the slab's centre gives a positive product, so a face turned
    // inside out fails here.
    for (size_t i = 0; i < mesh.positions.size(); ++i)
        EXPECT_GT(Vec3::Dot(mesh.normals[i], mesh.positions[i] - slab.bounds.Center()), 0) << i;
}

TEST_F(Sashimi, SectionsCrossedInOneStepAreLinkedInTheOrderCrossed) {
    FishSlicePhase& phase = Begin();
    // The speed is raised so far that one step crosses several sections. Both fields are set,
    // because the second caps the speed along z.
    phase.player->moveZSpeed = phase.player->diveMaxZVelocity = 40;
    RunPast(phase, phase.Level->Slices[0]->Self().Position().z);
    const std::vector<Vec3>& tops = phase.player->SliceGrabers.at(0)->SlicePhysic()->pointsA;
    EXPECT_GT(tops.size(), 20u);
    EXPECT_TRUE(std::ranges::is_sorted(tops, {}, &Vec3::z));
}

TEST_F(Sashimi, AnObstacleCostsPointsOnlyWhenHitOrUndercutInsideASlab) {
    struct Case {
        const char* name;
        /// From the knife's height, and from the far end of the first slab.
        float y, z;
        int penalty;
        bool vanishes, rides;
    };
    for (const Case& each :
         {Case{"hit", 0.1f, 3, 5, true, false}, Case{"undercut", 0.7f, 3, 5, false, true},
          Case{"passed over", -1, 3, 0, false, false}, Case{"before the slab", 0.7f, 7, 0, false, false}}) {
        SCOPED_TRACE(each.name);
        // The level starts afresh for each case, so neither a penalty nor a moved obstacle carries
        // over.
        FishSlicePhase& phase = Begin();
        Slice& slab = *phase.Level->Slices[0];
        // The height is measured from the last point of the first line, and z from the slab's
        // position. At z 3 the obstacle is inside the slab, at 7 the knife meets it before the
        // slab begins.
        const Vec3 place = slab.Self().Position() + Vec3{0, slab.lines[0].points.back().y + each.y, each.z};
        Node& obstacle = Scenes::Find<SliceObstacle>()->Self().SetPosition(place);
        RunPast(phase, slab.Self().Position().z);

        // Full marks for all slabs replace whatever the run really cut, so the distance from 100
        // is the penalty alone.
        for (const Ref<Slice>& other : phase.Level->Slices) MarkDone(*other, 1, 1);
        EXPECT_EQ(phase.GetResult(), 100 - each.penalty);
        EXPECT_EQ(!obstacle.ActiveSelf(), each.vanishes);
        EXPECT_EQ(obstacle.Position().y > place.y + 0.5f, each.rides);
    }
}

TEST_F(Sashimi, StripsKeepTheirLengthAndComeToRestOnThePlate) {
    FishSlicePhase& phase = Begin("sashimi_master");
    float least = 1, most = 1;
    // The stop condition also takes the measurements, as it is asked again and again during play.
    // Strips of fewer than ten links are left out. Play ends once the first strip on the plate is
    // enabled.
    Player(*driver, Style::Good).PlayUntil([&] {
        for (const Ref<SliceGraber>& graber : phase.player->SliceGrabers) {
            const Ref<SlicePhysic> strip = graber->SlicePhysic();
            if (!strip || strip->chains.size() < 10) continue;
            least = Math::Min(least, Stretch(*strip));
            most = Math::Max(most, Stretch(*strip));
        }
        return !GameStash::Slices.empty() && GameStash::Slices[0]->Enabled();
    });
    EXPECT_GT(least, 0.85);
    EXPECT_LT(most, 1.15);

    ASSERT_EQ(GameStash::Slices.size(), 5u);
    // Before the serving's last moment for freezing them, each has frozen itself where it came to rest.
    driver->Wait(4.5);
    for (const Ref<SlicePhysic>& strip : GameStash::Slices) {
        EXPECT_FALSE(strip->Enabled());
        EXPECT_NEAR(Stretch(*strip), 1, 0.05);
        for (const SlicePhysic::Chain& link : strip->chains) {
            // The place is taken in the dish's own space, so the limits hold wherever the dish
            // stands. The fatal checks stop at the first bad link instead of reporting a whole
            // strip.
            const Vec3 place = GameStash::FinishDish->InverseTransformPoint(link.rigidbody->Self().Position());
            ASSERT_LT(link.rigidbody->Velocity().Length(), 0.3);
            ASSERT_TRUE(place.y > 0.4 && place.y < 4.5 && place.XZ().Length() < 5.2)
                << place.x << " " << place.y << " " << place.z;
        }
    }
}

}  // namespace
