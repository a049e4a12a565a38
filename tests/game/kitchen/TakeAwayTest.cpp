/*
 * Plays the take-away orders, noodles, soup and salad, through pressing, pouring, weighing and
 * closing the box. Some tests let the player object run whole orders and look at what was served;
 * others enter one phase and steer a hand through it, or set the gauge directly. Noodles are
 * counted link by link below the dish, which tells those that travel with it from those left
 * behind. Several tests change the level or the gauge after the level has started but before the
 * phase under test begins, and that order matters.
 */
#include "KitchenTest.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiText.h"
#include "game/kitchen/box/WokTransformer.h"
#include "game/kitchen/gauge/Libra.h"
#include "game/kitchen/noodles/NoodlesPhase.h"
#include "game/kitchen/noodles/chain/NoodlePhysic.h"
#include "game/kitchen/noodles/press/NoodleExtruder.h"
#include "game/kitchen/noodles/press/NoodlesMachine.h"
#include "game/kitchen/soup/Kettle.h"
#include "game/kitchen/soup/SoupCollision.h"
#include "game/kitchen/soup/SoupFill.h"
#include "game/kitchen/soup/WaterCollision.h"
#include "game/progression/keys/KeyCollector.h"
#include "game/progression/keys/LevelKey.h"
#include "game/progression/roadmap/LevelCrystal.h"
#include "game/screens/hud/PhaseProgressBar.h"
#include "game/toppings/stream/SauceFlow.h"

namespace {

class TakeAwayTest : public KitchenTest {
protected:
    /// The links that travel with the dish, and those of them that lie in it.
    static std::pair<int, int> ServedLinks() {
        // Both counts start at zero, since a pair value-initialises its members.
        std::pair<int, int> links;
        const ISurvDish& dish = ServingDish::Required();
        // Only noodles that hang below the dish's own node are found, so one that was left behind
        // in the scene lowers the first count, and one that sticks out of the bounds lowers only
        // the second.
        for (const NoodlePhysic* noodle : dish.DishObject().GetAllInChildren<NoodlePhysic>()) {
            links.first += noodle->CountChain();
            links.second += noodle->CountChainsWithin(dish.GetBounds());
        }
        return links;
    }

    static bool Shows(const std::string& text) {
        // A label that has been scaled down to nothing keeps its text, so the text alone does not
        // prove that it can be seen.
        return std::ranges::any_of(Scenes::FindAll<UiText>(), [&](const UiText* label) {
            return label->Text() == text && label->Self().LocalScale().x > 0;
        });
    }
};

class EveryOrderTest : public KitchenTest, public testing::WithParamInterface<const char*> {};

TEST_P(EveryOrderTest, GoodPlayScoresHighAndAnyPlayGetsOn) {
    StartLevel(GetParam());
    // The three orders run one after another in the same game. Only good play is held to a score;
    // poor and random play merely have to get the order served.
    EXPECT_GE(Play(1).front().result, 85);
    EXPECT_TRUE(Play(1, Style::Poor).front().served);
    EXPECT_TRUE(Play(1, Style::Random).front().served);
}

INSTANTIATE_TEST_SUITE_P(Kitchen, EveryOrderTest, testing::Values("noodles_soba_1", "soup_shoyu_1", "salad_grated_1"));

// A soup's gauge is never handed zones by its level, so its section must bring its own.
TEST_F(TakeAwayTest, TheZoneInWhichTheGaugeRestsIsTheResultAndIsPraisedOnce) {
    struct Case {
        float weight;
        int result;
        bool isCool, isPerfect;
    };
    for (const char* level : {"noodles_ramen_1", "soup_chilli_1"}) {
        SCOPED_TRACE(level);
        Enter(level, "NoodlesPhaseData");
        // With the machine off no noodles are pressed, so the gauge keeps the weight that the test
        // hands it.
        The<NoodlesMachine>().SetEnabled(false);
        for (const Case& each :
             {Case{0.3f, 50, true, false}, Case{0.7f, 100, false, true}, Case{0.9f, 20, false, false}}) {
            // Cleared for each weight, because the phase is not restarted between them and the
            // praise has to be able to appear again.
            The<Libra>().isShowMessage = false;
            The<Libra>().UpdateLibraValue(each.weight);
            // The praise is looked for after 1.6 seconds and must be gone 2.5 seconds later,
            // without coming back while the weight stays the same.
            driver->Wait(1.6);
            EXPECT_EQ(The<NoodlesPhase>().GetResult(), each.result);
            EXPECT_EQ(Shows("Cool!"), each.isCool);
            EXPECT_EQ(Shows("Perfect!"), each.isPerfect);
            driver->Wait(2.5);
            EXPECT_FALSE(Shows("Cool!") || Shows("Perfect!"));
        }
    }
}

TEST_F(TakeAwayTest, NoodlesFreezeInTheBoxAndTravelWithIt) {
    StartLevel("noodles_ramen_1");
    PlayUntil("ORDER_RESULT");
    driver->Wait(0.5);
    const auto [served, inside] = ServedLinks();
    EXPECT_GT(served, 85);
    // Equality means that not a single link of the served noodles pokes out of the box.
    EXPECT_EQ(inside, served);
    for (const NoodlePhysic* noodle : Scenes::FindAll<NoodlePhysic>()) EXPECT_TRUE(noodle->IsFrozen());
}

TEST_F(TakeAwayTest, SoupNoodlesComeToRestUnfrozenAndTravelWithTheBowl) {
    StartLevel("soup_chilli_1");
    PlayUntil("ORDER_RESULT");
    const auto [served, inside] = ServedLinks();
    EXPECT_GT(served, 38);
    EXPECT_EQ(inside, served);
    // These links are still moved by physics, so unlike the noodles in the box they must have come
    // to rest by themselves; a speed below 0.2 counts as rest.
    for (const Rigidbody* link : GameStash::SurvingDish->GetAllInChildren<Rigidbody>()) {
        EXPECT_FALSE(link->IsKinematic());
        EXPECT_LT(link->Velocity().Length(), 0.2f);
    }
}

TEST_F(TakeAwayTest, AHundredQuickTapsOverfillTheBoxWithFewBodies) {
    Enter("noodles_ramen_1", "NoodlesPhaseData");
    // Held from the start, because the result is read after the game has moved on to the next
    // phase.
    const Ref<NoodlesPhase> phase = The<NoodlesPhase>();
    Hand hand = NewHand();
    int mostBodies = 0;
    // To and fro, so that the press stays over the box.
    const std::array<Vec2, 2> ends{Vec2{540, 900}, Vec2{640, 980}};
    // The loop ends early once the overfull box ends the phase, so 100 is an upper limit on the
    // taps.
    for (int tap = 0; tap < 100 && PhaseName() == "NoodlesPhaseData"; ++tap) {
        hand.Drag(ends[tap % 2], ends[1 - tap % 2], 0.05f);
        // Every third tap is followed by a longer pause, which mixes bursts with moments in which
        // the noodles can settle.
        hand.Wait(tap % 3 == 0 ? 0.65f : 0.1f);
        mostBodies = std::max(mostBodies, Physics::BodyCount());
    }
    EXPECT_EQ(PhaseName(), "WokSurvingPhaseData");
    // 20 is also what the gauge gives for a weight of 0.9, beyond its best zone.
    EXPECT_EQ(phase->GetResult(), 20);
    EXPECT_LT(mostBodies, 260);
}

TEST_F(TakeAwayTest, EachNozzlePushesOutATailOfTwoUnitsAfterARelease) {
    Enter("noodles_ramen_1", "NoodlesPhaseData");
    Hand hand = NewHand();
    hand.Hold(0.8f);
    // The tail is pushed out after the release, so it needs this time before it can be measured.
    hand.Wait(1.5f);
    const std::vector<NoodleExtruder*> nozzles = Scenes::FindAll<NoodleExtruder>();
    ASSERT_FALSE(nozzles.empty());
    for (const NoodleExtruder* nozzle : nozzles) {
        const Ref<NoodlePhysic> tail = nozzle->AllNoodles().back();
        ASSERT_TRUE(tail);
        // It stops at the first link that makes it two units long.
        EXPECT_GE(tail->Lenght(), 2);
        // Taking one link off must bring the tail below two units. With links of 0.3, a tail of
        // 2.1 passes, as 1.8 is left, while 2.4 has one link too many.
        EXPECT_LT(tail->Lenght() - nozzle->noodleData->segmentLenght, 2);
    }
}

TEST_F(TakeAwayTest, AGaugeWithoutZonesCountsAsAbsentAndTheBarKeyAndCrystalDoWithoutIt) {
    StartLevel("soup_chilli_1", R"("active_lootbox_system":1)");
    // The zones have to go after the level has started, when the gauge exists, and before the
    // noodle phase begins and looks at them.
    The<Libra>()._zoneValues.clear();
    GameCycle::Instance().level->withKey = GameCycle::Instance().level->withCrystal = true;
    PlayUntil("NoodlesPhaseData");
    driver->Wait(1.2);
    EXPECT_TRUE(Scenes::Find<PhaseProgressBar>());
    const Vec3 dish = ServingDish::Required().DishPosition();
    // Without a gauge to float over, the key and the crystal still have to appear within reach of
    // the dish.
    EXPECT_LT(Vec3::Distance(The<LevelKey>().Self().Position(), dish), 9);
    EXPECT_LT(Vec3::Distance(The<LevelCrystal>().Self().Position(), dish), 9);
    EXPECT_EQ(The<NoodlesPhase>().GetResult(), 100);
}

// The key and the crystal float over the gauge beside the dish: a press kept over the dish leaves them, and one that
// is steered over to them takes them.
TEST_F(TakeAwayTest, OnlyAPressSteeredToTheKeyAndTheCrystalTakesThem) {
    struct Case {
        const char* level;
        const char* phaseAfter;
        int crystals;
    };
    // The crystal count for good play differs by level, while the key is expected on all three.
    for (const Case& each :
         {Case{"noodles_ramen_1", "WokSurvingPhaseData", 0}, Case{"noodles_soba_1", "RubbingPhaseData", 1},
          Case{"soup_chilli_1", "WokSurvingFinishPhaseData", 1}}) {
        for (const Style style : {Style::Poor, Style::Good}) {
            SCOPED_TRACE(std::string(each.level) + (style == Style::Good ? " good" : " poor"));
            StartLevel(each.level, R"("active_lootbox_system":1,"level_key_spawn":1)");
            PlayUntil(each.phaseAfter, style);
            const bool isSteered = style == Style::Good;
            EXPECT_EQ(KeyCollector::Instance().CurrentKeysCount(), isSteered ? 1 : 0);
            // The counter is static and outlives a level. The poor run that follows a good one
            // expects 0 again, so starting a level has to reset it.
            EXPECT_EQ(LevelCrystal::crystalsCollectedOnLevel, isSteered ? each.crystals : 0);
        }
    }
}

TEST_F(TakeAwayTest, AnAbandonedOrderTakesItsDishAndHintAlong) {
    Enter("noodles_ramen_1", "NoodlesPhaseData");
    GameCycle::Instance().SkipLevel(false);
    driver->Wait(1);
    EXPECT_FALSE(ISurvDish::Current());
    EXPECT_FALSE(Shows("Hold to fill to the green"));
}

TEST_F(TakeAwayTest, AFlickFoldsOneFlapADownwardOneOpensItAndAStrongOneClosesTheBox) {
    Enter("noodles_ramen_1", "WokSurvingPhaseData");
    const WokTransformer& box = The<WokTransformer>();
    Hand hand = NewHand();
    // A positive distance flicks upwards. The pause lets the flap finish its move before its
    // progress is read.
    const auto flick = [&](float distance, float seconds) {
        hand.Drag({540, 900}, {540, 900 + distance}, seconds);
        hand.Wait(0.6f);
    };
    flick(300, 0.25f);
    EXPECT_EQ(box.CapProgress(0), 1);
    EXPECT_LT(box.CapProgress(1), 0.1f);
    flick(-300, 0.25f);
    EXPECT_EQ(box.CapProgress(0), 0);
    // 300 pixels in 0.25 seconds is 1200 a second and folds one flap; 700 in 0.08 is 8750 a second
    // and closes the whole box.
    flick(700, 0.08f);
    EXPECT_EQ(PhaseName(), "WokSurvingFinishPhaseData");
    // The closed box must also have turned back to its upright rest, within half a degree.
    EXPECT_LT(Quat::Angle(box.CenterPoint().LocalRotation(), Quat::Identity), 0.5f);
}

TEST_F(TakeAwayTest, OnlyAHeldKettlePours) {
    Enter("soup_chilli_1", "KettlePhaseData");
    Hand hand = NewHand();
    // A tap this short must end before any water comes.
    hand.Hold(0.2f);
    hand.Wait(1);
    EXPECT_EQ(The<Kettle>().FillAmount(), 0);
    hand.Hold(2.3f);
    hand.Wait(1);
    // The hold lasts 2.3 seconds but only 2 of them fill, as the first 0.3 go by before water
    // reaches the soup; the tolerance covers the frame steps.
    EXPECT_NEAR(The<Kettle>().FillAmount(), 2 * The<Kettle>().fillSpeed, 0.02f);
    EXPECT_GT(std::ranges::max(The<WaterCollision>().waveAmplitude), 0);
}

TEST_F(TakeAwayTest, TheKettlePoursFiftyLinksThatFallUnderPlainGravityIntoTheSoupFromEmptyToFull) {
    Enter("soup_chilli_1", "KettlePhaseData");
    const Kettle& kettle = The<Kettle>();
    SauceFlow& stream = *kettle.flowEmiter;
    const Node& surface = The<SoupFill>().SoupPlane();
    // The first thing the stream hits has to be the soup's own node. Striking the bowl or anything
    // else in the mask counts as a miss.
    const auto landsInTheSoup = [&] {
        SauceFlow::FlowRaycastHit hit;
        const LayerMask mask = stream.Self().Require<SoupCollision>().collisionMask;
        return stream.Raycast(hit, mask) && hit.collider && &hit.collider->Self() == &surface;
    };
    Hand hand = NewHand();
    hand.Press();
    hand.Wait(1);
    EXPECT_TRUE(landsInTheSoup());

    // A reference to the live links, read while the hand is still pressing.
    const std::vector<SauceFlow::Particle>& links = stream.particles;
    ASSERT_EQ(links.size(), 50u);
    // Each link's step turns a fiftieth of the way towards gravity shared over the fifty, and gravity is not scaled.
    const float share = 1.f / float(links.size());
    for (size_t i = 1; i < links.size(); ++i) {
        // Solves the step for gravity. With 50 links the share s is 0.02, and each velocity should
        // be 0.98 of the one before plus 0.0004 of gravity, so taking off the first part and
        // dividing by s squared must give gravity back.
        const Vec3 pull = (links[i].velocity - links[i - 1].velocity * (1 - share)) / (share * share);
        EXPECT_NEAR(Vec3::Distance(pull, Physics::Gravity), 0, 0.01f) << i;
    }

    // The surface rises as the kettle empties, so the same check is made again near the end of the
    // pour.
    hand.WaitUntil([&] { return kettle.FillAmount() > 0.85f; });
    EXPECT_TRUE(landsInTheSoup());
    hand.Release();
}

TEST_F(TakeAwayTest, ASurfaceWithNoSoupYetRipplesWithoutASplash) {
    StartLevel("soup_chilli_1");
    // The bowl is made directly from its prefab, so no kettle has poured anything into it.
    Node& surface = Instantiate(Prefab<SoupFill>("Kitchen/Dishes/SoupBowl")).SoupPlane();
    WaterCollision& water = surface.Require<WaterCollision>();
    const int childrenBefore = surface.ChildCount();
    water.DoWave(surface.Position(), 13);
    // The second wave comes in the same frame and must not claim a second slot, which is why the
    // second amplitude stays 0. A splash would show as a new child of the surface.
    water.DoWave(surface.Position(), 13);
    driver->Step();
    const Material& material = surface.Require<MeshRenderer>().OwnMaterial();
    EXPECT_NEAR(material.GetFloat("_WaveAmplitude1"), 19.11f, 0.01f);
    EXPECT_EQ(material.GetFloat("_WaveAmplitude2"), 0);
    EXPECT_EQ(surface.ChildCount(), childrenBefore);
}

}  // namespace
