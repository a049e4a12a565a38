/*
 * Plays orders to their end and checks what follows: the reported emotion, the reward screens, the
 * adverts and the counters. CookOrder brings an order to its result screen, and Play carries on
 * from there and returns a report for each order. The levels vector is flat across days, so an
 * index into it counts through the first day before the second.
 */
#include "drive/StagedReaction.h"
#include "game/core/CoreTest.h"

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

using EndOfOrderTest = CoreTest;

TEST_F(EndOfOrderTest, TheReportedEmotionIsTheOneThatTheCustomerShowed) {
    Start();
    StageReaction(*driver, EmotionType::Ice);
    EXPECT_EQ(Play(1).front().emotion, "Ice");

    // A default reaction is reported under the name Happy.
    StageReaction(*driver, EmotionType::Default);
    EXPECT_EQ(Play(1).front().emotion, "Happy");
}

TEST_F(EndOfOrderTest, EveryRewardScreenThatIsDueLetsTheSequenceGoOn) {
    Configure(R"({"game_settings":{"active_lootbox_system":1},"sdk_settings":{"interstitials":1}})");
    // Settings and save are prepared before StartWithDays, because that call starts the game.
    Save("KEY_COUNT", SavedText("3"));
    StartWithDays({1, 2});
    // With days of one and two levels, index 1 is the first level of the second day.
    levels[1]->progressItemPresent = Database::Instance().GetItemByName("K_Hunter");

    CookOrder();
    EXPECT_THAT(Play(1, Style::Poor).front().screens,
                testing::IsSupersetOf({"LOOTBOX_SCREEN", "TEABANK_SCREEN", "GAME_PROGRESS"}));
    EXPECT_THAT(Analytics("showInterstitial"), Contains(HasSubstr("ad_interstitial_level_completed")));
    // The counter moves on only if none of the screens has blocked the sequence.
    EXPECT_EQ(PlayerData::Instance().level, 2);
}

TEST_F(EndOfOrderTest, ALevelOutOfSequenceEarnsNoProgress) {
    StartWithDays({2, 2});
    Inventory::Item* prize = Database::Instance().GetItemByName("K_Hunter");
    levels[0]->progressItemPresent = prize;
    // The prize belongs to the first day's opening level; the order played here is the second
    // day's, loaded outside the sequence.
    Runtime::Instance().LoadDetachedLevel(levels[2].get());

    CookOrder();
    EXPECT_THAT(Play(1).front().screens, Not(Contains("GAME_PROGRESS")));
    EXPECT_FALSE(Database::Instance().IsOwned(prize));
}

TEST_F(EndOfOrderTest, TheRestaurantOpensByItselfOnANewDayFromTheSixthLevel) {
    // Days of one level make the order end its day in both rounds. The served order takes the
    // counter from 4 to 5, then from 5 to 6, and only the latter opens the room.
    for (const auto& [completed, screen] : {std::pair{4, "START_GAME"}, {5, "ROOM_SCREEN"}}) {
        StartWithDays({1, 1});
        PlayerData::Instance().usualLevel.SetValue(completed);
        CookOrder();
        Play(1, Style::Poor);
        driver->Wait(3);
        EXPECT_EQ(GameProbe::Screen(), screen);
    }
}

TEST_F(EndOfOrderTest, ASkippedOrderAdvancesOnlyTheGlobalCounterAndTheNextIsServed) {
    StartWithDays({3, 1});
    // Passing true moves the global counter from 1 to 2; StartWithDays passes false, which leaves
    // it at 1.
    GameCycle::Instance().SkipLevel(true);
    EXPECT_EQ(PlayerData::Instance().level, 2);
    EXPECT_EQ(PlayerData::Instance().usualLevel, 1);

    CookOrder();
    Play(1, Style::Poor);
    EXPECT_EQ(PlayerData::Instance().level, 3);
}

}  // namespace
