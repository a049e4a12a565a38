/*
 * Checks the fish cleaning that can come before a course: where its table stands on the counter,
 * when it is left out, and how scraping and cutting respond to the hand. The layout tests start a
 * level, or build one from text, and compare counter rows, which are counted from the order table.
 * The play tests go to the cleaning phase and move a hand over the fish, with waits in between so
 * that the knife and the animations can follow.
 */
#include <map>

#include "FishTest.h"
#include "drive/player/Player.h"
#include "game/core/data/DataReader.h"
#include "game/core/level/LevelData.h"
#include "game/core/order/GameCycle.h"
#include "game/core/order/OrderMediator.h"
#include "game/core/order/OrderTable.h"
#include "game/core/save/PlayerData.h"
#include "game/core/world/Environment.h"
#include "game/fish/cleaning/Cleaner.h"
#include "game/fish/cleaning/Fish.h"
#include "game/fish/cleaning/FishCleaningPhase.h"
#include "game/fish/nigiri/NigiriPhase.h"
#include "game/fish/sashimi/FishSliceLevel.h"
#include "game/fish/sashimi/FishSlicePhase.h"
#include "game/kitchen/dishes/WokSurvingStartPhase.h"

namespace {

using FishCleaning::Cleaner;

class FishCleaningPlay : public FishTest {};

/// The counter as a level lays it out, with the cleaning owned.
class FishCleaningLayout : public FishTest {
protected:
    // The game holds the level until it quits.
    ~FishCleaningLayout() override { driver.reset(); }

    /// Lays out a level of the test's own in place of the shipped one.
    void LayOutText(const std::string& text) {
        // A shipped level is started first, with the cleaning owned, because the game must be
        // running before its level can be exchanged. On a second call this also comes before the
        // old level data is freed by the assignment below.
        StartLevel("nigiri_classic", true);
        level = std::make_unique<LevelData>();
        level->Read(DataReader::Parse(text, "test level"));
        // The game gets a plain pointer and the fixture stays the owner.
        Runtime::Instance().DetachedLevelData = level.get();
        GameCycle::Instance().SkipLevel(false);
        driver->Wait(1);
    }

    // Divides by the depth of a row and rounds to the nearest whole. With rows 2 deep, z = -3.9
    // gives -1.95 and so row -2, where cutting off the fraction would give -1.
    static int RowOf(Vec3 position) { return int(std::lround(position.z / Environment::Instance().gridScale.y)); }
    static int OrderRow() {
        return GameCycle::Instance().ActiveOrderTable->Self().Require<EnvironmentObject>().AnchorPosition().z;
    }

    /// Each row of the counter holds one table, and the fish is cleaned over a kitchen table next to the order table.
    static void ExpectCleaningInACellOfItsOwn() {
        std::map<int, int> tablesByRow;
        for (const EnvironmentObject* part : Scenes::FindAll<EnvironmentObject>()) {
            // A row without a table gets no entry in the map, so this finds tables that share a
            // row and not rows that lack one.
            if (part->AnchorPosition().x == Environment::TableLane) ++tablesByRow[part->AnchorPosition().z];
        }
        for (const auto& [row, tables] : tablesByRow) EXPECT_EQ(tables, 1) << "row " << row;

        const int cleaningRow = RowOf(Scenes::Find<Cleaner>()->centerPointTransform->Position());
        // The cleaning belongs one row below the order table's, and the part found there must not
        // be the order table itself.
        EXPECT_EQ(cleaningRow, OrderRow() - 1);
        const EnvironmentObject* under = Environment::Instance().FindPart({Environment::TableLane, 0, cleaningRow});
        ASSERT_TRUE(under);
        EXPECT_FALSE(under->Self().Get<OrderTable>());
    }

    // Members are destroyed after the destructor's body has run, so the driver is gone before this
    // data is.
    std::unique_ptr<LevelData> level;
};

TEST_F(FishCleaningLayout, SharesTheFirstCellOfTheSashimiCourse) {
    StartLevel("sashimi_first_cut", true);
    ExpectCleaningInACellOfItsOwn();
    EXPECT_EQ(RowOf(Scenes::Find<FishSlicePhase>()->Self().Position()), OrderRow() - 1);
}

TEST_F(FishCleaningLayout, WithoutASashimiCourseLaysACellBehindTheOrderTableThatTheCourseAfterItLeavesAlone) {
    struct Case {
        const char* orderType;
        const char* course;
        /// The course's first phase, and its row counted from the order table's.
        std::function<Vec3()> start;
        // Relative to the order table, the cleaning lies at -1. A start at 1 is therefore on the
        // other side, and one at -2 is just beyond the cleaning's cell.
        int startRow;
    };
    const Case cases[] = {
        // A nigiri course runs away from the cleaning, on the order table's other side.
        {"Nigiri",
         R"({"type": "NigiriPhaseData", "phaseSoft": "Fish/NigiriPhase", "levelSoft": "Fish/Nigiri/first_press",
             "shapeData": "LightRice"},
            {"type": "NigiriSurvingPhaseData", "phaseSoft": "Fish/NigiriServingPhase"})",
         [] { return Scenes::Find<NigiriPhase>()->Self().Position(); }, 1},
        // A soup is made on the cleaning's side, beyond its cell.
        {"Soup",
         R"({"type": "SoupSurvingStartPhaseData", "phaseSoft": "Kitchen/Phases/SoupStart",
             "_dishPrefab": "Kitchen/Dishes/SoupBowl"},
            {"type": "KettlePhaseData", "phaseSoft": "Kitchen/Phases/Kettle", "soupSubstanceData": "Kitchen/Soups/Miso"},
            {"type": "WokSurvingFinishPhaseData", "phaseSoft": "Kitchen/Phases/Finish"})",
         [] { return Scenes::Find<WokSurvingStartPhase>()->Self().Position(); }, -2},
    };
    for (const Case& order : cases) {
        SCOPED_TRACE(order.orderType);
        // The outer text doubles its braces for fmt. The course is an argument, which fmt does not
        // scan, so it keeps single ones, and it holds its phases separated by commas without
        // brackets of its own.
        LayOutText(fmt::format(R"({{"backdrop": "Teahouse", "character": "Taro", "orderType": "{}", "phases": [
            {{"type": "FishCleaningPhaseData", "phaseSoft": "Fish/CleaningPhase", "fishPrefabSoft": "Fish/Whole/Tuna"}},
            {}]}})",
                               order.orderType, order.course));
        ExpectCleaningInACellOfItsOwn();
        EXPECT_EQ(RowOf(order.start()), OrderRow() + order.startRow);

        PlayUntil("ORDER_RESULT");
        // The cleaning adds an order to that of the course, where the test without the mechanic
        // finds one.
        EXPECT_EQ(OrderMediator::orders.size(), 2u);
    }
}

TEST_F(FishCleaningPlay, IsSkippedWithoutTheMechanic) {
    StartLevel("sashimi_first_cut");
    EXPECT_FALSE(Scenes::Find<FishCleaningPhase>());
    PlayUntil("FishSlicePhaseData");
    EXPECT_EQ(OrderMediator::orders.size(), 1u);
}

TEST_F(FishCleaningPlay, OnlyDownwardStrokesScrapeAndTheKnifeKeepsToItsBox) {
    Cleaner& cleaner = Reach<Cleaner>("sashimi_first_cut", "FishCleaningPhaseData", true);
    const Node& side = cleaner.CurrentFish->FirstSideScalesParent();
    const int scales = side.ChildCount();
    Hand hand = NewHand();
    hand.Wait(1);
    // The hand presses, goes sideways and then far down at the right. The long way down scrapes
    // scales and pushes the knife against its box, so it stops at the corner with the lowest y and
    // the highest z.
    hand.Press({540, 1500});
    hand.MoveTo({900, 1500}, 0.3f);
    hand.Wait(0.6f);
    hand.MoveTo({900, 200}, 1);
    // Gives the knife time to catch up with the finger before its position is read.
    hand.Wait(0.6f);
    const Vec3 corner = cleaner.KnifePosition() - cleaner.centerPointTransform->Position();
    EXPECT_NEAR(corner.y, -cleaner.bounds.y, 0.01);
    EXPECT_NEAR(corner.z, cleaner.bounds.z, 0.01);
    const int left = side.ChildCount();
    EXPECT_LT(left, scales);

    // Moves to another column and a little upwards, so that neither this nor the long stroke up
    // has any downward part. The number of scales must stay the same.
    hand.MoveTo({750, 220}, 0.3f);
    hand.MoveTo({750, 1500}, 1);
    hand.Wait(0.6f);
    EXPECT_EQ(side.ChildCount(), left);
}

TEST_F(FishCleaningPlay, HidesTheCourseUntilTheFishLiesOnTheBoardAndWaitsForEveryLayer) {
    const auto fish = Reach<Cleaner>("sashimi_first_cut", "FishCleaningPhaseData", true).CurrentFish;
    EXPECT_FALSE(Scenes::Find<FishSliceLevel>());
    Player(*driver, Style::Good).PlayUntil([&] { return fish->fishLayout->IsActive(); });
    EXPECT_TRUE(Scenes::Find<FishSliceLevel>());

    Hand hand = NewHand();
    // Two taps more than there are layers must still not finish the fish early: half a second
    // later the last layer is in progress, and its completion is reported once after another
    // second.
    for (size_t tap = 0; tap < fish->layers.size() + 2; ++tap) hand.Tap();
    EXPECT_TRUE(PlayerData::Instance().tutorials.Value().isShowedFishCutting);
    hand.Wait(0.5f);
    EXPECT_EQ(fish->layers.back().status, FishCleaning::Fish::LayerStatus::Progress);
    hand.Wait(1);
    EXPECT_EQ(Analytics("trackChunkCompleted").size(), 1u);
}

}  // namespace
