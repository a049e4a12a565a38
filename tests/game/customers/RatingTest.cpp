/*
 * Plays orders up to the rating screen and checks what the emojis on it pay, how the first rating
 * teaches the player to catch them, and how they go away. Rate cooks an order and puts the wanted
 * result in place of the earned one, and Collect leaves the screen and measures the money gained.
 * Rate has to come first, since Collect goes on from the screen that Rate has opened.
 */
#include "drive/player/customers/RatingScript.h"
#include "engine/ui/Canvas.h"
#include "game/core/CoreTest.h"
#include "game/core/order/OrderMediator.h"
#include "game/customers/rating/FinishEmojiPart.h"
#include "game/customers/rating/WidgetCustomerRating.h"
#include "game/customers/rating/WidgetTutorialMoneyCollect.h"

namespace {

class RatingTest : public CoreTest {
protected:
    static WidgetCustomerRating& Rating() { return *UIScreens::Instance().GetElement<WidgetCustomerRating>(); }
    static WidgetTutorialMoneyCollect& Tutorial() {
        return *UIScreens::Instance().GetElement<WidgetTutorialMoneyCollect>();
    }
    static std::vector<FinishEmojiPart*> Emojis() {
        return Rating().Self().GetAllInChildren<FinishEmojiPart>(Inactive::Include);
    }
    static void SkipTutorial() { PlayerData::Instance().tutorials.Value().isShowedMoneyDrag = true; }

    /// Serves an order of this result, up to the moment when the emojis appear.
    void Rate(int result) {
        CookOrder();
        // Set after the cooking, which would otherwise leave its own result, and before the rating
        // reads it. A failed assertion below ends just this method, and the calling test goes on.
        OrderMediator::result = result;
        ASSERT_TRUE(NewHand().WaitUntil([] { return !Emojis().empty(); }, 2));
    }

    /// Declines the offer and goes on to the next level; gives the money that the order has paid.
    int Collect() {
        const int before = PlayerData::Instance().money;
        Player(*driver, Style::Poor).PlayLevel();
        return PlayerData::Instance().money - before;
    }
};

}  // namespace

TEST_F(RatingTest, CaughtEmojisPayByTheBandOfTheResult) {
    StartWithDays({9});
    SkipTutorial();
    Rate(100);
    // An order with no emoji caught gives the plain pay. Subtracting it from later rounds leaves
    // the tips.
    const int withoutTips = Collect();
    // The results lie on both sides of the limits: 71 gives 7 emojis at 4 each, 70 and 41 give 6
    // at 2 each, and 40 gives 5 at 1 each.
    for (const auto& [result, count, tips] : {std::tuple{71, 7u, 28}, {70, 6u, 12}, {41, 6u, 12}, {40, 5u, 5}}) {
        Rate(result);
        EXPECT_EQ(Emojis().size(), count) << result;
        driver->Wait(0.8f);
        Hand hand = NewHand();
        CatchRatingEmojis(hand);
        driver->Wait(1.8f);
        EXPECT_EQ(Collect() - withoutTips, tips) << result;
    }
}

TEST_F(RatingTest, TheFirstRatingStopsTheClockUntilAnEmojiIsCaught) {
    StartWithDays({3});
    Rate(100);
    Hand hand = NewHand();
    driver->Wait(0.5f);
    hand.Tap(Canvas::WorldToScreen(Emojis().front()->Self().Position()));
    driver->Wait(20);
    EXPECT_EQ(Time::Scale(), 0);
    ASSERT_EQ(Emojis().size(), 7u) << "a touch before the hand shows does not count, and no emoji expires";

    hand.Tap(Canvas::WorldToScreen(Emojis().front()->Self().Position()));
    driver->Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Tutorial().IsRunning());

    // Starting again loads the saved data, so the flag must have been saved when the emoji was
    // caught.
    Start();
    EXPECT_TRUE(PlayerData::Instance().tutorials.Value().isShowedMoneyDrag);
}

TEST_F(RatingTest, HidingTheRatingEndsItsEmojisAndItsTutorial) {
    StartWithDays({3});
    Rate(100);
    driver->Wait(0.5f);
    Rating().Hide(false);
    driver->Wait(1);
    EXPECT_TRUE(Emojis().empty());
    EXPECT_FALSE(Tutorial().IsRunning());
    // If hiding left the scale at 0, the game after it would stand still.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RatingTest, ABonusLevelShowersEmojisThatBurstWhenNobodyCatchesThem) {
    StartWithDays({3});
    SkipTutorial();
    // The type is changed once the level is loaded but before its order is rated, which is when
    // the emojis are made.
    levels.front()->_levelType = LevelData::LevelTypes::Bonus;
    Rate(100);
    driver->Wait(2);
    EXPECT_EQ(std::ssize(Emojis()), Rating()._bonusEmojiSpawnCount);
    driver->Wait(7);
    EXPECT_TRUE(Emojis().empty());
}
