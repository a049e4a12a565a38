/*
 * Nigiri levels are tested from the rules of scoring to the physics of the rice tube. Begin starts
 * a level, plays up to its phase and returns that phase, through which the tests reach the plates,
 * the extruder machine and the finish line. Presses of a simulated hand make real tubes, while
 * TubeOver lays out links by hand where a test needs exact places. The last two tests look at what
 * a level sets up before anything is pressed.
 */
#include "FishTest.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/order/GameStash.h"
#include "game/fish/nigiri/ExtrudedTube.h"
#include "game/fish/nigiri/Extruder.h"
#include "game/fish/nigiri/ExtruderMachine.h"
#include "game/fish/nigiri/NigiriLevel.h"
#include "game/fish/nigiri/NigiriPhase.h"
#include "game/fish/nigiri/NigiriPlate.h"
#include "game/fish/nigiri/NigiriSurvingPhase.h"
#include "game/rolling/track/FinishLine.h"

namespace {

class Nigiri : public FishTest {
protected:
    NigiriPhase& Begin(const std::string& level = "nigiri_classic") {
        NigiriPhase& phase = Reach<NigiriPhase>(level, "NigiriPhaseData");
        driver->Wait(0.5);
        return phase;
    }

    /// A tube whose links lie over the bed, at these shares of its length.
    static Ref<ExtrudedTube> TubeOver(const NigiriPlate& bed, std::initializer_list<float> shares) {
        auto& tube = Node::Create("Tube").Add<ExtrudedTube>();
        tube.SetEnabled(false);
        for (const float share : shares) {
            // Shares run along the bed's z bounds, 0 at the minimum and 1 at the maximum, so a
            // negative share lies off the bed. The point is worked out in the bed's own space and
            // then moved to the world.
            const Vec3 place = bed.Self().TransformPoint({0, 1, Math::Mix(bed.bounds.min.z, bed.bounds.max.z, share)});
            tube.chains.push_back({.transform = tube.Self().AddChild("Link", place)});
        }
        return tube;
    }
};

// The calls build on one another, as the bed remembers what was touched, so their order matters.
// No tube, or one wholly off the bed, scores 0.
TEST_F(Nigiri, TheFirstTubeOnABedDecidesItsScore) {
    NigiriPlate& bed = *Begin().level->plates[0];
    const auto elsewhere = TubeOver(bed, {-0.9, -0.8, -0.7});
    const auto overhanging = TubeOver(bed, {-0.2, -0.1, 0.05, 0.1, 0.2, 0.3, 0.4, 0.55, 0.6, 0.7});
    const auto atTheEnd = TubeOver(bed, {0.9, 0.95});
    EXPECT_EQ(bed.GetResult({}), 0);
    EXPECT_EQ(bed.GetResult({elsewhere}), 0);
    // The tube off the bed is passed over, the overhanging one is the first to count, and the one
    // at the end adds nothing to its 67.
    EXPECT_EQ(bed.GetResult({elsewhere, overhanging, atTheEnd}), 67);
    // Segments stay touched.
    EXPECT_EQ(bed.GetResult({atTheEnd}), 100);
}

TEST_F(Nigiri, ALongTubeSettlesOverBedAndCounterAndKeepsFewBodies) {
    const NigiriPhase& phase = Begin();
    Hand hand = NewHand();
    hand.Hold(5);
    hand.Wait(2.5f);
    const ExtrudedTube& tube = *phase.extruderMachine->extruder->allTubes.at(0);
    // Links are stored newest first. With more than 20 of them, the run holds links past the
    // twelfth that have given up their bodies, which the loop below depends on.
    ASSERT_GT(tube.chains.size(), 20u);
    EXPECT_FALSE(tube.IsExtrude());
    for (size_t i = 0; i < tube.chains.size(); ++i) {
        SCOPED_TRACE(i);
        const ExtrudedTube::Chain& link = tube.chains[i];
        const bool isOldest = i + 1 == tube.chains.size();
        const Vec3 place = link.transform->Position();
        // The newest twelve links and the oldest one keep a body. The oldest is also the one link
        // without a shape, since a shape spans the gap to the next older link.
        EXPECT_EQ(bool(link.rigidbody), i < 12 || isOldest);
        EXPECT_EQ(bool(link.shape), !isOldest);
        EXPECT_TRUE(place.y > 0.55 && place.y < 1.3 && std::abs(place.x) < 0.05) << place.x << " " << place.y;
        if (link.rigidbody) EXPECT_LT(link.rigidbody->Velocity().Length(), 0.05);
        // Newer links lie at larger z, so the difference to the next older link is positive and
        // should match the spacing stored in the link.
        if (!isOldest) EXPECT_NEAR(place.z - tube.chains[i + 1].transform->Position().z, link.distance, 0.05);
    }
}

// A press of a tenth of a second still has to yield three links.
TEST_F(Nigiri, AShortPressStillMakesAWholeTube) {
    const Extruder& nozzle = *Begin().extruderMachine->extruder;
    Hand hand = NewHand();
    hand.Hold(0.1f);
    hand.Wait(1);
    EXPECT_EQ(nozzle.allTubes.at(0)->chains.size(), 3u);
}

TEST_F(Nigiri, APressWhileTheMachineStopsIsIgnored) {
    const NigiriPhase& phase = Begin();
    // The machine travels towards larger z. The press comes a moment after it has passed the
    // finish line, and must not start a tube.
    driver->WaitUntil(
        [&] { return phase.extruderMachine->Self().Position().z > phase.level->finishLine->Self().Position().z; });
    driver->Wait(0.1);
    NewHand().Hold(1);
    EXPECT_TRUE(phase.extruderMachine->extruder->allTubes.empty());
}

// The feeling is set by the time the phase has begun, with no rice pressed yet.
TEST_F(Nigiri, BrownRiceDecidesTheCustomersFeeling) {
    Begin("nigiri_brown_rice");
    EXPECT_EQ(GameStash::PersonFinishEmotion, EmotionType::BrownRice);
}

TEST_F(Nigiri, EachResultHasItsBandOfFinishedPieces) {
    StartLevel("nigiri_classic");
    // The results sit in pairs on both sides of each limit: 39 is still Medium and 40 is already
    // Big.
    const auto& serving = *Scenes::Find<NigiriSurvingPhase>();
    for (const auto& [result, name] : std::map<int, std::string>{{4, "Empty"},
                                                                 {5, "Smallest"},
                                                                 {9, "Smallest"},
                                                                 {10, "Small"},
                                                                 {19, "Small"},
                                                                 {20, "Medium"},
                                                                 {39, "Medium"},
                                                                 {40, "Big"},
                                                                 {79, "Big"},
                                                                 {80, "Biggest"}}) {
        for (const Prefab<>& set : serving.BandFor(result)) EXPECT_EQ(set->name, name) << result;
    }
}

}  // namespace
