/*
 * Tests how items reach the player outside the shop: a chest at the end of a level, a reward item
 * behind an advert, and items earned by progress over several levels. Each test writes its present
 * into the level data after the start, then finishes an order or opens the screen directly. What
 * was taken, declined or deferred is read back from the player data and the analytics. The roadmap
 * is checked by the icons it shows.
 */
#include "engine/ui/UiImage.h"
#include "game/core/inventory/Knife.h"
#include "game/progression/ProgressionTest.h"
#include "game/progression/presents/ScreenRewardItem.h"
#include "game/progression/roadmap/RoadmapElement.h"
#include "game/progression/roadmap/WidgetRoadmap.h"
#include "game/progression/unlocks/WidgetMechanicProgress.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class PresentTest : public ProgressionTest {
protected:
    void StartAtPresent(Inventory::Item::ShowPresentType type) {
        StartWithDays({3});
        levels[0]->_chestBox = LevelData::ChestBox::Chest;
        levels[0]->present = Item("K_Samurai");
        // Item returns a pointer into the database, so this changes the item itself for the rest
        // of the run, not a copy held by the level.
        levels[0]->present->showPresentType = type;
        FinishOrder("PRESENT_HUD");
    }

    /// Which of the roadmap's sheets are passed.
    static std::vector<bool> PassedSheets() {
        std::vector<bool> passed;
        for (const RoadmapElement* sheet : Scenes::FindAll<RoadmapElement>()) {
            // Judges by the icon on show, so the roadmap must really have been redrawn for the
            // answer to change.
            passed.push_back(sheet->orderIconImage->sprite == sheet->passedIconSprite);
        }
        return passed;
    }
};

}  // namespace

TEST_F(PresentTest, AFreePresentWaitsToBeOpenedAndIsSelectedWhenTaken) {
    StartAtPresent(Inventory::Item::ShowPresentType::GiftBoxFree);
    // No Take button may turn up until the box has been opened.
    EXPECT_FALSE(hand.TapButton("Take", 8));
    EXPECT_TRUE(hand.TapButton("Open"));
    EXPECT_TRUE(hand.TapButton("Take", 4));
    driver->WaitForScreen("START_GAME", 1);
    EXPECT_THAT(Analytics("trackItem"), testing::Contains(HasSubstr("inventory.knife")));

    // The restart shows that the selection was saved too, not only the ownership.
    Start();
    EXPECT_EQ(Database::Instance().GetSelectedItemByType<Inventory::Knife>(), Item("K_Samurai"));
    EXPECT_EQ(Data().currentKnife.Value().name, "K_Samurai");
}

TEST_F(PresentTest, ADeclinedPresentIsDeferred) {
    StartAtPresent(Inventory::Item::ShowPresentType::ItemReward);
    driver->Wait(1.6);
    EXPECT_TRUE(hand.TapButton("NoThanks"));
    driver->WaitForScreen("START_GAME", 1);

    EXPECT_FALSE(Owns("K_Samurai"));
    EXPECT_EQ(Data().deferredItems.Value().at(0).name, "K_Samurai");
    EXPECT_EQ(Analytics("trackItemLoss").size(), 1u);
}

TEST_F(PresentTest, TheRewardItemIsOwnedAfterItsAdvert) {
    StartWithDays({2});
    levels[0]->_rewardItem = Item("K_Hunter");
    auto& screen = Element<ScreenRewardItem>();
    // Shows the screen directly, without playing the order that would lead to it.
    screen.Show(false);
    EXPECT_TRUE(hand.TapButton("TakeOffer", 3));
    // The simulated player sits through the advert, which ends when the Take button can be tapped.
    Player(*driver, Style::Good).PlayUntil([] { return Hand::CanTap("Take"); });
    hand.TapButton("Take");
    driver->Wait(1);
    EXPECT_TRUE(Owns("K_Hunter"));
    EXPECT_FALSE(screen.IsRunning());
}

TEST_F(PresentTest, ProgressCoversTheLevelsSinceTheLastItem) {
    StartWithDays({4, 6});
    levels[4]->progressItemPresent = Item("K_Hunter");
    levels[7]->progressItemPresent = Item("K_Samurai");
    const auto percents = [](int level) {
        Data().level.SetValue(level);
        // Neither value is a possible percentage, so the zeros expected below show that both are
        // written even when nothing is found.
        int start = -1, target = -1;
        const bool found = Element<WidgetMechanicProgress>().FindPersents(start, target);
        return std::tuple(found, start, target);
    };
    // The items sit at the ends of levels 5 and 8. On level 3 two of five levels are done, 40
    // percent, and finishing it makes 60.
    EXPECT_EQ(percents(3), std::tuple(true, 40, 60));
    EXPECT_EQ(percents(5), std::tuple(true, 80, 100));
    // Counting starts anew after the item of level 5: level 7 is the second of three, so it leads
    // from 33 to 66.
    EXPECT_EQ(percents(7), std::tuple(true, 33, 66));
    EXPECT_EQ(percents(9), std::tuple(false, 0, 0));
    // Once the coming item is owned there is nothing left to work towards, and no progress is
    // reported.
    Database::Instance().Grant(Item("K_Hunter"));
    EXPECT_EQ(percents(3), std::tuple(false, 0, 0));
}

TEST_F(PresentTest, AMechanicIsGivenAtOnceAndAnyOtherItemIsUnwrapped) {
    StartWithDays({4});
    levels[0]->progressItemPresent = Item("M_Star");
    levels[1]->progressItemPresent = Item("K_Hunter");
    FinishOrder("GAME_PROGRESS");
    EXPECT_TRUE(hand.TapButton("Collect", 3));
    // A wait this short leaves no room for an unwrapping screen between Collect and the start
    // screen.
    driver->WaitForScreen("START_GAME", 0.1);
    EXPECT_TRUE(Owns("M_Star"));

    driver->Wait(1);
    FinishOrder("GAME_PROGRESS");
    EXPECT_TRUE(hand.TapButton("Next", 1));
    EXPECT_EQ(Screen(), TypeScreen::PRESENT_HUD);
    PlayUntil("START_GAME");
    EXPECT_TRUE(Owns("K_Hunter"));
    EXPECT_TRUE(Data().deferredItems.Value().empty());
    // The level began at 1, and two finished orders make it 3.
    EXPECT_EQ(Data().level, 3);
}

TEST_F(PresentTest, TheRoadmapLeavesGuestsOutAndMovesOnWithTheProgressScreen) {
    StartWithDays({6});
    levels[2]->rewardLevel = true;
    levels[5]->progressItemPresent = Item("K_Hunter");
    Data().level.SetValue(4);
    Open(TypeScreen::GAME_PROGRESS);
    // Six levels give five sheets, as the guest's level 3 has none. The progress screen already
    // counts level 4 as passed, so the sheets of levels 1, 2 and 4 are marked.
    EXPECT_THAT(PassedSheets(), ElementsAre(true, true, true, false, false));
    Open(TypeScreen::START_GAME);
    // On the start screen level 4 is still to be played, which leaves two.
    EXPECT_THAT(PassedSheets(), ElementsAre(true, true, false, false, false));
}
