/*
 * Plays the salad and grating phases with taps, holds and strokes, and checks the slices made, the
 * score, and what travels on with the dish. Enter stops inside a phase for tests that gesture by
 * hand. Tests that need a particular food start the level, change the data of its salad stage, and
 * only then play on, because the phase has to find the change when it begins.
 */
#include "KitchenTest.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/inventory/SalatFood.h"
#include "game/kitchen/food/FoodCatalogue.h"
#include "game/kitchen/food/PickBox.h"
#include "game/kitchen/grating/Grater.h"
#include "game/kitchen/grating/RubbingOrder.h"
#include "game/kitchen/salad/SalatDesk.h"
#include "game/kitchen/salad/SalatFood.h"
#include "game/kitchen/salad/SalatFoodBox.h"
#include "game/kitchen/salad/SalatOrder.h"
#include "game/kitchen/salad/SalatPhaseData.h"
#include "game/kitchen/soup/Substance.h"

namespace {

class FoodTest : public KitchenTest {
protected:
    // The default wait lets the food arrive before the next gesture; a shorter one lets a test act
    // while it is still moving.
    void Pick(const Ref<Node>& food, float thenWait = 0.6f) {
        driver->Tap(Hand::Aim(food->Position()));
        driver->Wait(thenWait);
    }
};

TEST_F(FoodTest, ASwappedFoodKeepsItsProgressAndEverySliceLandsInTheDish) {
    Enter("salad_garden_1", "SalatPhaseData");
    const std::vector<Ref<Node>> foods = The<PickBox>().food;
    const Vec3 scaleInBox = foods[1]->LocalScale();
    Hand hand = NewHand();
    Pick(foods[0]);
    hand.Hold(1.1f, {540, 1100});
    EXPECT_EQ(The<SalatDesk>().SlicesCount(), 4);

    // Swapped back while it is still on its way.
    Pick(foods[1], 0.1f);
    driver->Wait(0.15);
    // foods[1] must go back to exactly the scale and offset it had in the box, although its move
    // was cut short.
    Pick(foods[0]);
    EXPECT_EQ(foods[1]->LocalScale(), scaleInBox);
    EXPECT_EQ(foods[1]->LocalPosition(), The<PickBox>().foodOffset);

    hand.Hold(3, {540, 1100});
    driver->Wait(2);
    // The 4 slices made before the swap still count: the second hold adds 6 to reach 10.
    EXPECT_EQ(The<SalatDesk>().SlicesCount(), 10);
    const auto slices = GameStash::SurvingDish->GetAllInChildren<Substance>();
    EXPECT_EQ(slices.size(), 11);
    for (const Substance* slice : slices)
        EXPECT_TRUE(ServingDish::Required().GetBounds().Contains(slice->Self().Position()));
    // Before the phase fixes them all, each has fixed itself where it came to rest.
    driver->Wait(1);
    for (const Substance* slice : slices) EXPECT_FALSE(slice->Self().Get<Rigidbody>());

    ASSERT_TRUE(hand.TapButton("Next"));
    driver->Wait(1);
    // 10 slices fall in the band from 8 to 13, which scores 60.
    EXPECT_EQ(The<SalatOrder>().GetResult(), 60);
}

TEST_F(FoodTest, NoSliceOfAnyFoodLeavesTheBowl) {
    StartLevel("salad_garden_1");
    // The cast is to a reference, so it throws if the level's second stage is ever something other
    // than a salad.
    auto& phase = dynamic_cast<SalatPhaseData&>(*GameCycle::Instance().level->levelStages.at(1));
    const auto foods = Database::Instance().GetItemsByType<Inventory::SalatFood>();
    // Three foods are played in a round, and the index wraps so that the last round is full too.
    // With 7 foods the rounds are 0 1 2, 3 4 5 and 6 0 1.
    for (size_t i = 0; i < foods.size(); i += 3) {
        phase.commonFood = {foods[i], foods[(i + 1) % foods.size()]};
        phase.rewardFood = foods[(i + 2) % foods.size()];
        PlayUntil("ORDER_RESULT");
        for (const Substance* slice : GameStash::SurvingDish->GetAllInChildren<Substance>()) {
            EXPECT_LT(slice->Self().LocalPosition().XZ().Length(), 4.6f) << foods[i]->name;
        }
        PlayUntil("START_GAME");
    }
}

TEST_F(FoodTest, NothingCanBePickedAfterNext) {
    for (const char* phase : {"SalatPhaseData", "RubbingPhaseData"}) {
        Enter("salad_grated_1", phase);
        Pick(The<PickBox>().food[0]);
        const size_t adverts = Analytics("showRewarded").size();
        // Completes the phase directly, so that the tap on the reward food comes right behind it.
        // An advert started now would show as one more showRewarded entry.
        Scenes::FindAll<FoodPhase>().back()->OnComplete();
        Pick(The<PickBox>().rewardFood, 0.2f);
        EXPECT_EQ(Analytics("showRewarded").size(), adverts);
    }
}

TEST_F(FoodTest, AChoppedFoodGivesTheDishItsEffect) {
    StartLevel("salad_garden_1");
    auto& phase = dynamic_cast<SalatPhaseData&>(*GameCycle::Instance().level->levelStages.at(1));
    phase.rewardFood = dynamic_cast<Inventory::SalatFood*>(Database::Instance().GetItemByName("SF_Kiwi"));
    PlayUntil("WokSurvingFinishPhaseData");
    EXPECT_EQ(GameStash::PersonFinishEmotion, EmotionType::Kiwi);
    EXPECT_TRUE(Database::Instance().IsOwned(phase.rewardFood));
    EXPECT_THAT(Analytics("trackItem"), testing::Contains(testing::HasSubstr("salat_food_box")));
}

TEST_F(FoodTest, EveryRewardFoodButTheLastCanBeEarned) {
    Enter("salad_garden_1", "SalatPhaseData");
    const auto catalogue = Database::Instance().GetItemsByType<Inventory::SalatFood>();
    // There are as many rounds as foods, enough to earn them all if each round gave a new one. One
    // has to stay unowned, so that there is still a reward to offer.
    for (size_t advert = 0; advert < catalogue.size(); ++advert) {
        The<Salat::FoodBox>().AddRewardFoodToInventory(*SalatPhase::GetRandomRewardFood());
    }
    EXPECT_EQ(Database::Instance().GetInventoryItems<Inventory::SalatFood>().size(), catalogue.size() - 1);
    EXPECT_FALSE(Database::Instance().IsOwned(SalatPhase::GetRandomRewardFood()));
}

TEST_F(FoodTest, OnlyDownwardStrokesGrateAndTheGratingsTravelWithTheDish) {
    Enter("salad_grated_1", "RubbingPhaseData");
    const size_t before = GameStash::SurvingDish->Children().size();
    Pick(The<PickBox>().food[0]);
    Hand hand = NewHand();
    // Screen y grows upwards, so this is an upward stroke: it moves the pointer to the end of its
    // travel and grates nothing.
    hand.Drag({700, 1000}, {700, 1600}, 1);
    EXPECT_FLOAT_EQ(The<Grater>().pointer->LocalPosition().z, Grater::movingDistance / 2);
    // Each round is one slow stroke down and a quick one back up. The score rises at the third and
    // the fifth, so a return stroke that counted would bring it up too early.
    for (const int result : {0, 0, 60, 60, 100}) {
        hand.Drag({700, 1400}, {700, 1100}, 0.8f);
        hand.Drag({700, 1100}, {700, 1400}, 0.3f);
        hand.Wait(1);
        EXPECT_EQ(The<RubbingOrder>().GetResult(), result);
    }
    EXPECT_GT(GameStash::SurvingDish->Children().size(), before + 20);
}

TEST(SalatOrderTest, ScoresBySlices) {
    // The pairs sit on both sides of each threshold: 7 and 8, then 13 and 14.
    for (const auto [slices, result] : {std::pair{7, 0}, {8, 60}, {13, 60}, {14, 100}}) {
        EXPECT_EQ(SalatOrder::ResultFor(slices), result);
    }
}

}  // namespace
