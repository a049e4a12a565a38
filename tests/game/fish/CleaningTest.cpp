#include "FishTest.h"
#include "drive/player/Player.h"
#include "game/core/order/OrderMediator.h"
#include "game/core/save/PlayerData.h"
#include "game/fish/cleaning/Cleaner.h"
#include "game/fish/cleaning/Fish.h"
#include "game/fish/cleaning/FishCleaningPhase.h"
#include "game/fish/sashimi/FishSliceLevel.h"

namespace {

using FishCleaning::Cleaner;

class FishCleaningPlay : public FishTest {};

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
    hand.Press({540, 1500});
    hand.MoveTo({900, 1500}, 0.3f);
    hand.Wait(0.6f);
    hand.MoveTo({900, 200}, 1);
    hand.Wait(0.6f);
    const Vec3 corner = cleaner.KnifePosition() - cleaner.centerPointTransform->Position();
    EXPECT_NEAR(corner.y, -cleaner.bounds.y, 0.01);
    EXPECT_NEAR(corner.z, cleaner.bounds.z, 0.01);
    const int left = side.ChildCount();
    EXPECT_LT(left, scales);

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
    for (size_t tap = 0; tap < fish->layers.size() + 2; ++tap) hand.Tap();
    EXPECT_TRUE(PlayerData::Instance().tutorials.Value().isShowedFishCutting);
    hand.Wait(0.5f);
    EXPECT_EQ(fish->layers.back().status, FishCleaning::Fish::LayerStatus::Progress);
    hand.Wait(1);
    EXPECT_EQ(Analytics("trackChunkCompleted").size(), 1u);
}

}  // namespace
