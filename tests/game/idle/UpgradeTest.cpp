/*
 * Drives the idle room through the game's own controls: buying upgrades, unlocking the kitchen,
 * earning presents and stars, panning the camera and travelling to the city and back. Settings
 * come first, then an owner's save, and only then is the room opened. Results are read from the
 * screen, the save or the analytics log. Where a result has to outlive the session, the game is
 * started again before it is read.
 */
#include "engine/ui/CanvasGroup.h"
#include "game/core/world/Eye.h"
#include "game/idle/RoomTest.h"
#include "game/idle/city/City.h"
#include "game/idle/city/CityBuilder.h"
#include "game/idle/progress/IdleProgress.h"
#include "game/idle/progress/ScreenIdlePresent.h"
#include "game/idle/progress/ScreenKitchenUnlocked.h"
#include "game/idle/room/BlackScreen.h"

namespace {

using enum RoomItemType;
using UpgradeTest = RoomTest;

TEST_F(UpgradeTest, TheCurtainFadesInFromClearEvenWhenItIsAlreadyUp) {
    StartAsOwner();
    BlackScreen& curtain = Element<BlackScreen>();
    const CanvasGroup& group = curtain.Self().Require<CanvasGroup>();
    Shower().ShowRoom(true);
    // The first pass sees the curtain that ShowRoom raises, the second the one Show raises while
    // the curtain is still opaque. A fade that began at the current alpha would pass the first
    // time and fail the second, as it would still read 1 after 0.05 seconds.
    for (int showing = 0; showing < 2; ++showing) {
        driver->Wait(0.05);
        EXPECT_LT(group.Alpha(), 0.5f) << showing;
        driver->Wait(0.3);
        EXPECT_FLOAT_EQ(group.Alpha(), 1) << showing;
        curtain.Show(false);
    }
}

TEST_F(UpgradeTest, APurchaseIsPaidOnceReportedAndSaved) {
    StartAsOwner(1, 200);
    EXPECT_EQ(IdleProgress::CurrentUpdatesCount(), 0);
    OpenRoom();
    ASSERT_TRUE(Buy(WallFloor));
    // WallFloor costs 150 of the 200, and the 50 left do not pay for BarTable.
    EXPECT_FALSE(Buy(BarTable));
    EXPECT_THAT(Analytics("trackItem"), testing::Contains(testing::HasSubstr("wallfloor_lvl1")).Times(1));
    // The restart makes the money and the update count below come from the save and not from
    // memory.
    Start();
    EXPECT_EQ(Money(), 50);
    EXPECT_EQ(IdleProgress::CurrentUpdatesCount(), 1);
    EXPECT_FLOAT_EQ(Shower().GetMultiplier({WallFloor, Tree}), 1.1f);
}

TEST_F(UpgradeTest, AnAdvertOnlyStateBecomesPayableAtTheThirdOpening) {
    StartAsOwner();
    // The first two openings still ask for an advert, the third does not. Each pass closes the
    // room, so that the next one counts as a new opening.
    for (const bool isAdvertOnly : {true, true, false}) {
        OpenRoom();
        EXPECT_EQ(Item(OutsideTable).IsCurrentStateReward(), isAdvertOnly);
        CloseRoom();
    }
}

TEST_F(UpgradeTest, ATableTooLongForTheRoomIsAppliedAsFarAsItFits) {
    // The first entry has five stages, and the 7 of its second stage becomes the price of
    // WallFloor's next state. The 8 in the two-stage second entry must not turn up on Table1.
    ConfigureGame(R"("json_room":{"items":[{"stages":[{},{"price":7},{},{},{}]},{"stages":[{},{"price":8}]}]})");
    StartAsOwner();
    OpenRoom();
    EXPECT_EQ(Item(WallFloor).data->NextState()->price, 7);
    EXPECT_NE(Item(Table1).data->NextState()->price, 8);
}

/// With the stars on or off.
class KitchenUnlockTest : public RoomTest, public testing::WithParamInterface<bool> {};

// Without the stars the upgrade that earns the kitchen opens it; with them the next opening of the room does, also
// after the game has been quit in between.
TEST_P(KitchenUnlockTest, TheKitchenOpensOnceAndStaysOpen) {
    const bool withStars = GetParam();
    // The flag goes through int so that the settings receive 0 or 1 and not the words false or
    // true.
    ConfigureGame(fmt::format(R"("kitchen_unlock_steps":1,"is_myshlang_system_enable":{})", int(withStars)));
    StartAsOwner(1, 1000);
    OpenRoom();
    EXPECT_FALSE(Item(Stove).UpgradeButton()->IsRunning());
    ASSERT_TRUE(Buy(Table1));
    driver->Wait(1);
    EXPECT_EQ(IsShown<ScreenKitchenUnlocked>(), !withStars);
    EXPECT_EQ(IdleSave::OwnsKitchen(), !withStars);
    if (withStars) {
        CloseRoom();
        Start();
        EXPECT_FALSE(IdleSave::OwnsKitchen());
        Shower().ShowRoom(true);
        ASSERT_TRUE(driver->WaitUntil(IsShown<ScreenKitchenUnlocked>));
        EXPECT_TRUE(IdleSave::OwnsKitchen());
    }
    // Both variants have the unlock screen up by now, so the rest is shared.
    NewHand().Back();
    ASSERT_TRUE(Tap("ShowKitchen"));
    driver->Wait(6);
    EXPECT_TRUE(Buy(Stove));
    CloseRoom();
    // Opening the room once more after a restart shows that the unlock is not announced twice and
    // that both the kitchen and the Stove's level were saved.
    Start();
    OpenRoom();
    EXPECT_FALSE(IsShown<ScreenKitchenUnlocked>());
    EXPECT_TRUE(IdleSave::OwnsKitchen());
    EXPECT_EQ(IdleSave::FindRecord(Stove)->level, Item(Stove).data->startItemLevel + 1);
}

INSTANTIATE_TEST_SUITE_P(Stars, KitchenUnlockTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

TEST_F(UpgradeTest, WithoutStarsTheFourthUpgradeBringsAPresent) {
    ConfigureGame(R"("is_myshlang_system_enable":0)");
    StartAsOwner(1, 1000);
    OpenRoom();
    // Taken before the purchases, so that the present shows as exactly one more item whatever the
    // save began with.
    const size_t owned = Saved().inventory.Value().size();
    for (const RoomItemType type : {Table1, Tree, BarTable, WallFloor}) ASSERT_TRUE(Buy(type));
    ASSERT_TRUE(driver->WaitUntil(IsShown<ScreenIdlePresent>, 2));
    Player(*driver, Style::Good).PlayUntil([] { return !IsShown<ScreenIdlePresent>(); });
    EXPECT_EQ(Saved().inventory.Value().size(), owned + 1);
}

TEST_F(UpgradeTest, NeitherTheBackKeyNorAHastyPurchaseSkipsAStar) {
    StartAsOwner(1, 5000);
    // The levels are raised straight in the save before the room opens, which gives it the
    // progress of five upgrades without playing five purchases.
    for (const RoomItemType type : {Table2, Table3, Table4, Tree, BarTable}) ++IdleSave::FindRecord(type)->level;
    OpenRoom();
    // The two clicks and the back key follow each other without a wait, so the second purchase and
    // the attempt to leave both arrive while the first is being handled. The present must still
    // come up, over the room, and bring exactly one star.
    Item(Table1).OnClick();
    Item(WallFloor).OnClick();
    NewHand().Back();
    driver->Wait(2);
    ASSERT_TRUE(IsShown<ScreenIdlePresent>());
    EXPECT_EQ(UIScreens::Instance().CurrentScreen(), TypeScreen::ROOM_SCREEN);
    Player(*driver, Style::Good).PlayUntil([] { return !IsShown<ScreenIdlePresent>(); });
    EXPECT_EQ(Saved().myshlangStars.Value(), 1);
}

TEST_F(UpgradeTest, TheCameraStopsAtTheBorder) {
    StartAsOwner();
    OpenRoom();
    Hand hand = NewHand();
    const Vec3 start = Eye::Instance().Self().Position();
    // The next test asks for more than 20 units from a drag of 300 pixels. At that rate twelve
    // drags of 900 would come to 720, so staying within 141 means that the border held.
    for (int drag = 0; drag < 12; ++drag) hand.Drag({100, 260}, {1000, 260}, 0.2f);
    const Vec3 moved = Eye::Instance().Self().Position() - start;
    EXPECT_THAT(moved.x, testing::AllOf(testing::Lt(-100), testing::Gt(-141)));
    EXPECT_NEAR(moved.y, 0, 0.01);
}

TEST_F(UpgradeTest, ADragFromAButtonMovesTheCameraAndOpensNothing) {
    StartAsOwner();
    OpenRoom();
    const Vec3 start = Eye::Instance().Self().Position();
    // Aim turns the button's place in the world into a point on the screen, and the offset is
    // added there, in screen units.
    const Vec2 pin = Hand::Aim(Item(Table1).upgradeButtonPosition->Position()) + Vec2{0, 50};
    NewHand().Drag(pin, pin + Vec2{300, 0}, 0.4f);
    driver->Wait(0.5);
    EXPECT_LT(Eye::Instance().Self().Position().x, start.x - 20);
    EXPECT_FALSE(Item(Table1).UpgradeButton()->isOpened);
}

TEST_F(UpgradeTest, TheBackKeyIsIgnoredWhileTheRoomIsOnItsWay) {
    StartAsOwner(10);
    Hand hand = NewHand();
    Shower().ShowRoom(true);
    driver->WaitForScreen("ROOM_SCREEN");
    // Had this press been taken, the room would be closing and the wait for CanLeave below would
    // run out.
    hand.Back();
    ASSERT_TRUE(driver->WaitUntil([] { return Shower().CanLeave(); }));
    City::Instance().TransferToCity();
    while (City::Instance().IsInTransfering()) hand.Back();
    driver->Wait(1);
    EXPECT_EQ(UIScreens::Instance().CurrentScreen(), TypeScreen::CITY_SCREEN);
    while (UIScreens::Instance().CurrentScreen() != TypeScreen::START_GAME) hand.Back();
    EXPECT_EQ(Analytics("trackEvent").size(), 3);
}

TEST_F(UpgradeTest, TheLeagueCannotBeOpenedOverTheRoomByWayOfAnAdvert) {
    Configure(R"({"game_settings":{"interstitialFoCityAndShop":1},"sdk_settings":{"interstitials":1}})");
    StartAsOwner(10);
    Start();
    OpenRoom();
    ASSERT_TRUE(Tap("City") && Tap("AdvertSkip"));
    driver->Wait(5);
    ASSERT_TRUE(Tap("Back") && Tap("AdvertSkip"));
    driver->Wait(0.1);
    ASSERT_TRUE(City::Instance().IsInTransfering());
    // Called while the transfer is still running, which is why the test waits only 0.1 seconds
    // after the advert. The room must arrive regardless, with no second advert to skip.
    City::Instance().OpenLeague();
    driver->WaitForScreen("ROOM_SCREEN");
    EXPECT_FALSE(Tap("AdvertSkip"));
    EXPECT_EQ(GameProbe::Screen(), "ROOM_SCREEN");
}

TEST_F(UpgradeTest, TheCityHasThePlayerFirstTheGoldLeaderLastAndThePlayerOnlyOnce) {
    StartAsOwner();
    // The choice is repeated because a single draw could meet the rules by luck.
    for (int draw = 0; draw < 50; ++draw) {
        const auto owners = CityBuilder::ChooseOwners();
        ASSERT_EQ(owners.size(), 5);
        // Comparing two truths checks both directions at once: id 0 stands at the front, and
        // nowhere else.
        for (size_t i = 0; i < owners.size(); ++i) EXPECT_EQ(owners[i].idlePlayer.id == 0, i == 0);
        EXPECT_EQ(owners.back().leagueType, LeagueType::Gold);
        EXPECT_EQ(owners.back().ratingPlace, 0);
    }
}

}  // namespace
