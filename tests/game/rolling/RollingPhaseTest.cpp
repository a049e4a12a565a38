/*
 * Tests the rolling phase on short courses written for each case: sheets, obstacles, saws, gates,
 * keys, the boost and the tutorial. A gap in a course is the distance from the end of the element
 * before it, so positions add up along the track. RunTo carries the roll to a position with the
 * finger held or lifted, after which the tests read the result, the rig and what is left on the
 * table. Rigs are replaced when a saw strikes, so they are followed through references that turn
 * empty.
 */
#include "RollingTest.h"
#include "engine/console/Console.h"
#include "engine/ui/UiQuery.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Environment.h"
#include "game/progression/keys/KeyCollector.h"
#include "game/rolling/boost/XSystem.h"
#include "game/rolling/hud/IngredientCollectItem.h"
#include "game/rolling/hud/WidgetCollectIngredient.h"
#include "game/rolling/hud/WidgetSushiStash.h"
#include "game/rolling/rig/RollMover.h"
#include "game/rolling/sheets/ComplexSurface.h"
#include "game/screens/hud/PhaseProgressBar.h"

namespace {

TEST_F(RollingTest, TheTutorialFreezesBeforeTheFirstSheetUntilAPress) {
    // Must be set before the start for the tip to appear at all.
    withTutorial = true;
    StartOnTrack("Tracks/first_maki");
    driver->Wait(6);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(PlayerData::Instance().tutorials.Value().isShowedRolling);

    RunTo(82, true);
    EXPECT_TRUE(PlayerData::Instance().tutorials.Value().isShowedRolling);
    EXPECT_GE(Phase().GetResult(), 97) << "holding from the tip on must roll everything";
}

TEST_F(RollingTest, AFingerAlreadyDownIsNoPressForTheTip) {
    withTutorial = true;
    StartOnTrack("Tracks/first_maki");
    // The finger goes down before the tip is up. Only a press made while the tip is showing may
    // start the game again.
    Input::PostPointerDown(Hand::Middle);
    driver->Wait(6);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(UiQuery::VisibleTexts(), testing::Contains("Hold to roll"));
    Input::PostPointerUp();
    driver->Wait(1);
    EXPECT_EQ(Time::Scale(), 0) << "letting go is no press either";
    EXPECT_FALSE(PlayerData::Instance().tutorials.Value().isShowedRolling);

    RunTo(20, true);
    EXPECT_TRUE(PlayerData::Instance().tutorials.Value().isShowedRolling);
    EXPECT_THAT(UiQuery::VisibleTexts(), testing::Not(testing::Contains("Hold to roll")));
}

/// A sheet, and how far before it the roll starts.
struct SheetOnCourse {
    float gap, length;
};

class WholeSheetTest : public RollingTest, public testing::WithParamInterface<SheetOnCourse> {};

TEST_P(WholeSheetTest, IsAllRolledByAFingerHeldOverIt) {
    const auto [gap, length] = GetParam();
    StartOnCourse(fmt::format(R"({{"gap": {}, "sheet": "Rice", "length": {}}})", gap, length));
    // Goes one unit past the end of the sheet: a gap of 16 and a length of 4 give 21.
    RunTo(gap + length + 1, true);

    EXPECT_FLOAT_EQ(Rig().TotalLenghtGoodSurfaces(), length);
    EXPECT_EQ(Phase().GetResult(), 100);
}

// Two of the gaps are not whole numbers, so the sheet does not begin on a round position. The
// length becomes part of the test name, where a decimal point is not allowed, so it has to be
// whole.
INSTANTIATE_TEST_SUITE_P(, WholeSheetTest,
                         testing::Values(SheetOnCourse{16, 4}, SheetOnCourse{16.1f, 20}, SheetOnCourse{17.05f, 40}),
                         [](const auto& info) { return fmt::format("Of{}", info.param.length); });

TEST_F(RollingTest, LettingGoWindsWhatWasTravelledAndLeavesAllTheRestOnTheTable) {
    StartOnCourse(R"({"gap": 16.1, "sheet": "Rice", "length": 20})");
    RunTo(25, true);
    const float lifted = Travelled();
    // Running on with the finger up gives the roll time to finish winding before it is measured.
    RunTo(27, false);

    const float rolled = Rig().TotalLenghtGoodSurfaces();
    // The sheet begins at 16.1, so a finger lifted at 25 has rolled about 8.9 and leaves about
    // 11.1.
    EXPECT_NEAR(rolled, lifted - 16.1f, 0.01f);
    const auto left = Phase().LevelObject().Self().GetAllInChildren<ComplexSurface>();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_NEAR(rolled + left[0]->Lenght(), 20, 0.001f);
}

TEST_F(RollingTest, LettingGoLeavesTheRestOfASheetToBeRolledAgain) {
    StartOnCourse(R"({"gap": 16, "sheet": "Rice", "length": 20})");
    RunTo(21, true);
    // The sheet lies from 16 to 36. About 5 are rolled before the finger lifts at 21 and nearly 10
    // after it returns at 26, which gives some 14.5 of 20, or 72 percent.
    RunTo(26, false);
    RunTo(37, true);

    EXPECT_EQ(Rig().Roll->RolledSurfaces().size(), 2u);
    EXPECT_NEAR(Phase().GetResult(), 72, 3);
    const auto left = Phase().LevelObject().Self().GetAllInChildren<ComplexSurface>();
    ASSERT_EQ(left.size(), 1u) << "the stretch that was skipped stays on the table";
    EXPECT_NEAR(left[0]->Lenght(), 5.5, 0.5);
    EXPECT_FALSE(UIScreens::Instance().GetElement<WidgetCollectIngredient>()->ItemOf(IngredientTypes::Rice)->IsCompleted())
        << "two short stretches count for less than one long one";
}

TEST_F(RollingTest, BadSheetsAndObstaclesCostButAnObstacleNeverHelps) {
    StartOnCourse(R"({"gap": 16, "sheet": "Foil", "length": 10, "bad": true}, {"gap": 4, "prop": "Pins"},
                     {"gap": 4, "sheet": "Rice", "length": 20}, {"gap": 4, "prop": "Cockroaches"})");
    RunTo(33, true);
    // Ten of foil count against the 20 of good sheet on the whole course, which makes minus 50
    // percent.
    EXPECT_NEAR(Phase().GetResult(), -50, 2);
    // The pins at 30 have been passed by now, but with the result below zero they add no penalty.
    EXPECT_EQ(Phase().LevelObject().BadInfluence, 0);

    RunTo(61, true);
    EXPECT_FLOAT_EQ(Phase().LevelObject().BadInfluence, 0.2f);
    // The rice brings the result to 20 less 10 out of 20, or 50 percent, and the cockroaches take
    // off another 20 points.
    EXPECT_NEAR(Phase().GetResult(), 29, 2);
}

TEST_F(RollingTest, ASawReplaysThePhaseFromACleanSlate) {
    StartOnCourse(R"({"gap": 16, "sheet": "Rice", "length": 70}, {"gap": 3, "prop": "Saw"})");
    // This reference turns empty when the rig is destroyed, which is how the test notices that the
    // saw has ended the run.
    const Ref<PlayerRoll> firstRig = GameStash::PlayerRoll;
    RunTo(12, false);
    // The colour before any boost, to compare with after the replay begins.
    const Color kitchen = Environment::Instance().ColorA();
    RunTo(80, true);
    // Makes sure that the boost has changed both speed and colour, or finding them reset later
    // would prove nothing.
    ASSERT_EQ(RollMover::moveSpeed, 12);
    ASSERT_NE(Environment::Instance().ColorA(), kitchen);
    // As if the saw had struck so late that the boost has had no time to drain.
    Phase().XSystem().speedBrakeDeplete = 0;
    ASSERT_TRUE(driver->WaitUntil([&] { return !firstRig; }));

    EXPECT_EQ(RollMover::moveSpeed, 5);
    driver->Wait(1);
    // The bar of the first run must be gone and not stand beside the new one.
    EXPECT_EQ(Scenes::FindAll<PhaseProgressBar>().size(), 1u);
    EXPECT_EQ(Environment::Instance().ColorA(), kitchen);

    PlayUntil("ORDER_RESULT");
    const auto rows = GameProbe::ResultRows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_GE(rows[0].result, 90);
    EXPECT_EQ(rows[0].result, rows[1].result) << "the first run's row reads the replay's result";
}

TEST_F(RollingTest, AFingerKeptDownThroughASawsCutLetsTheNextRollHoverUntilItPressesAgain) {
    StartOnCourse(R"({"gap": 20, "prop": "Saw"}, {"gap": 40})");
    const Ref<PlayerRoll> firstRig = GameStash::PlayerRoll;
    RunTo(12, true);
    // The old rig goes before the next one is ready, so all three conditions are needed before Rig
    // can be used.
    ASSERT_TRUE(driver->WaitUntil([&] { return !firstRig && GameStash::PlayerRoll && Rig().IsRuning; }));
    const Ref<PlayerRoll> nextRig = GameStash::PlayerRoll;
    // Ends either when the new rig is destroyed or when it is 5 units past the saw at 20.
    ASSERT_TRUE(driver->WaitUntil([&] { return !nextRig || Travelled() >= 25; }));
    ASSERT_TRUE(nextRig) << "the finger that had not pressed since dived the next roll into the saw as well";
    EXPECT_FLOAT_EQ(Rig().Self().Position().y, Rig().MaxHeightPosition());

    Input::PostPointerUp();
    // One step between release and press lets the game see the finger up. Without it the two could
    // fall into the same frame.
    driver->Step();
    Input::PostPointerDown(Hand::Middle);
    driver->Wait(0.2);
    EXPECT_LT(Rig().Self().Position().y, 0.3f);
}

TEST_F(RollingTest, ATrackWithNothingGoodAndTooManyGatesStillEnds) {
    // The comma comes first, so the text can be appended to the course as often as needed.
    const std::string gate = R"(, {"gap": 30, "prop": "Gate"})";
    StartOnCourse(R"({"gap": 16, "sheet": "Foil", "length": 5, "bad": true})" + gate + gate + gate + gate + R"(, {"gap": 30})");
    RunTo(170, true);
    // With no good sheet on the track the foil has nothing to be measured against, and the result
    // is zero, not negative.
    EXPECT_EQ(Phase().GetResult(), 0);
    EXPECT_EQ(UIScreens::Instance().GetElement<WidgetSushiStash>()->ActiveCount(), 3);
    PlayUntil("ORDER_RESULT");
    // Four gates and the end of the track make five rolls of four pieces. All 20 reach the plate,
    // although the stash shows no more than three rolls.
    EXPECT_EQ(GameStash::RollsOnPlate.size(), 20u);
}

TEST_F(RollingTest, OnlyAHoveringRollReachesAKey) {
    Configure(R"({"game_settings":{"active_lootbox_system":1}})");
    // The keys hang at 16 and 24. The finger is down past the first and up for the second, so one
    // is collected.
    StartOnCourse(R"({"gap": 16, "pickup": "Key"}, {"gap": 8, "pickup": "Key"}, {"gap": 4, "sheet": "Rice", "length": 5})");
    RunTo(20, true);
    EXPECT_EQ(KeyCollector::Instance().CurrentKeysCount(), 0);
    RunTo(28, false);
    EXPECT_EQ(KeyCollector::Instance().CurrentKeysCount(), 1);
}

TEST_F(RollingTest, TheBoostHoldsThroughItsGraceTimeAndTakesSpeedsFromTheConsole) {
    StartOnCourse(R"({"gap": 16, "sheet": "Rice", "length": 20}, {"gap": 60})");
    Console::Run("Game/Roll");
    ASSERT_TRUE(Console::CurrentPage()->Operate("Speed 1", "9.5"));
    Console::SetVisible(false);
    RunTo(35, true);
    EXPECT_EQ(RollMover::moveSpeed, 9.5f);

    RunTo(36, false);
    const XSystem& boost = Phase().XSystem();
    const float reached = boost.Multiplier();
    driver->Wait(0.7);
    // Within 0.7 seconds of leaving the sheet nothing may be lost. By 1.9 seconds the grace time
    // is over and 0.2 has drained.
    EXPECT_EQ(boost.Multiplier(), reached);
    driver->Wait(1.2);
    EXPECT_NEAR(boost.Multiplier(), reached - 0.2f, 0.02f);
    RunTo(75, true);
    EXPECT_EQ(RollMover::moveSpeed, 8) << "the bare table brakes it down to the first stage";
}

TEST(RollStars, FollowTheirBorders) {
    const std::pair<float, int> forSuccess[] = {{0.2f, 0}, {0.21f, 1}, {0.8f, 1}, {0.9f, 2}, {1, 3}, {1.01f, 0}};
    const std::pair<float, int> forMistakes[] = {{-0.1f, 0}, {0.1f, 3}, {0.3f, 2}, {0.7f, 1}, {0.71f, 0}};
    for (const auto& [share, stars] : forSuccess) EXPECT_EQ(LevelObject::BStarts(share), stars) << share;
    for (const auto& [share, stars] : forMistakes) EXPECT_EQ(LevelObject::AStarts(share), stars) << share;
}

}  // namespace
