/*
 * Income that builds up while nobody plays is tested here: guests seated in the restaurant, the
 * offer made after time away, and the jar of tips. The tests write the save, move the clock by
 * restarting with an offset or by advancing it, and then compare the money with sums worked out by
 * hand. SeatTwo gives a known rate of 810 an hour, on which most of those sums rest.
 */
#include "engine/platform/Clock.h"
#include "engine/ui/UiQuery.h"
#include "game/core/inventory/Character.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"
#include "game/core/order/GameCycle.h"
#include "game/core/order/OrderTable.h"
#include "game/idle/RoomTest.h"
#include "game/idle/income/IdleModel.h"
#include "game/idle/income/WidgetOfflineIncome.h"
#include "game/idle/tips/TeaBank.h"

namespace {

constexpr double Hour = 3600;

class IncomeTest : public RoomTest {
protected:
    static Idle::IdleModel& Model() { return Idle::IdleModel::Instance(); }

    /// The first seat is at the barrel (x1) and the second at a pine table (x1.25): 810 an hour together.
    void SeatTwo(int cap = 5000) {
        // The doubled braces are how the format string writes plain ones; the single pair in the
        // middle takes the cap.
        ConfigureGame(fmt::format(R"("json_room_idle":{{"offlineMultiplier":0.2,"capReward":[{}]}})", cap));
        StartAsOwner();
        Model().AddCustomer(Runtime::Instance().CurrentLevelData()->character->name);
        // A name that belongs to no known character must still earn.
        Model().AddCustomer("Somebody the game has forgotten");
    }
};

TEST_F(IncomeTest, AnHourAwayIsOfferedOnceAndSurvivesAQuitAtTheCollect) {
    SeatTwo();
    Start(Hour).Wait(2);
    // An hour at 810 times the offline share of 0.2 is 162, and the advert offers three times
    // that, 486.
    EXPECT_THAT(UiQuery::VisibleTexts(), testing::IsSupersetOf({"+162", "+486"}));

    // Not collected, so it still waits after a restart.
    Start();
    ASSERT_TRUE(Tap("NoThanks"));
    EXPECT_EQ(Money(), 162);
    Start().Wait(2);
    EXPECT_EQ(Money(), 162);
    EXPECT_FALSE(IsShown<WidgetOfflineIncome>());
}

TEST_F(IncomeTest, TheAdvertTriplesTheCappedOfflineMoneyAndKeepsOtherIncome) {
    SeatTwo(500);
    Start(Hour * 24);
    ASSERT_TRUE(Tap("TakeOffer"));
    // The money changes while the advert is under way, so a reward written over the balance would
    // lose these 7.
    Saved().money.SetValue(7);
    Player(*driver, Style::Good).PlayUntil([] { return !IsShown<WidgetOfflineIncome>(); });
    // A day earns 19440, which is capped to 500 before the share of 0.2 is taken. That leaves 100,
    // tripled to 300, and the 7 come on top.
    EXPECT_EQ(Money(), 307);
}

TEST_F(IncomeTest, AClockSetBackPaysNothingAndTakesNothing) {
    SeatTwo();
    Saved().money.SetValue(40);
    Start(-Hour);
    OpenRoom();
    // At the usual 0.225 a second, 25 seconds would bring 5 coins, but with the clock behind the
    // save nothing is earned in the room either.
    driver->Wait(25);
    EXPECT_FALSE(IsShown<WidgetOfflineIncome>());
    EXPECT_EQ(Money(), 40);
    EXPECT_EQ(Model().collectRewardMoney.Value(), 0);
}

TEST_F(IncomeTest, WhatWasEarnedBeforeTheRoomOpenedIsPaidOnlyByTheButton) {
    SeatTwo();
    Clock::Advance(400);
    OpenRoom();
    EXPECT_EQ(Money(), 0);
    ASSERT_TRUE(Tap("CollectIdleMoney"));
    // 400 seconds at 0.225 make 90. The next 21 seconds bring less than 5, and 4 of that arrive
    // without another tap.
    EXPECT_EQ(Money(), 90);
    driver->Wait(21);
    EXPECT_EQ(Money(), 94);
}

TEST_F(IncomeTest, ANewcomerTakesTheSeatOfTheLongestSeated) {
    StartAsOwner();
    const size_t seats = Model().slots.size();
    for (size_t i = 0; i < seats; ++i) Model().AddCustomer(std::to_string(i));
    Start();
    // All seats are taken, so guest "0" has to go. The newcomer joins the end of the list but sits
    // in the first slot, which "0" held.
    Model().AddCustomer("Newcomer");
    const auto& seated = Model().cutomersData.Value();
    ASSERT_EQ(seated.size(), seats);
    EXPECT_EQ(seated.front().name, "1");
    EXPECT_EQ(seated.back().slot, Model().slots.front().name);

    // A copy is needed, because Bind works on the model's own slots. The tables must be the same
    // before and after.
    const auto records = Model().slots;
    OpenRoom();
    Model().Bind(Shower().Self());
    for (size_t i = 0; i < seats; ++i) EXPECT_EQ(Model().slots.at(i).table, records[i].table) << records[i].name;
}

TEST_F(IncomeTest, TheJarHoldsNoMoreThanItsCapacityAndPaysOnceAtClosingTime) {
    ConfigureGame(R"("json_tips":{"caps":[{"value":1},{"value":2}]})");
    Start();
    TeaBank& jar = *GameCycle::Instance().ActiveOrderTable->teaBank;
    EXPECT_TRUE(jar.fillLevels[1].moneyGameObjects[0]->ActiveSelf());
    EXPECT_FALSE(jar.fillLevels[2].moneyGameObjects[0]->ActiveSelf());
    jar.AddMoney(1000);
    EXPECT_TRUE(jar.IsFull());

    Saved().canCollectTeabank.SetValue(true);
    UIScreens::Instance().GoToScreen(TypeScreen::TEABANK_SCREEN);
    ASSERT_TRUE(Tap("CollectTips"));
    EXPECT_FALSE(jar.fillLevels[0].moneyGameObjects[0]->ActiveSelf());
    jar.ClearBank(1);
    Start();
    // The sum is read after the tap, the clearing and a restart, so a second payment at any of
    // these would show.
    EXPECT_EQ(Money(), 1500);
    EXPECT_EQ(Saved().teaBankMoney.Value(), 0);
}

TEST_F(IncomeTest, AJarLeftCollectableIsPaidByATapAndAnAdvert) {
    Start();
    Saved().canCollectTeabank.SetValue(true);
    Start().Wait(1);
    // The finger aims one unit above the jar's position.
    NewHand().Tap(Hand::Aim(GameCycle::Instance().ActiveOrderTable->teaBank->Self().Position() + Vec3::Up));
    ASSERT_EQ(Analytics("showRewarded").size(), 1);
    Player(*driver, Style::Good).PlayUntil([] { return Money() > 0; });
    EXPECT_EQ(Money(), 100);
}

}  // namespace
