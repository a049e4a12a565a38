#include "FishTest.h"
#include "drive/player/Player.h"
#include "game/core/level/LevelData.h"
#include "game/core/order/GameStash.h"
#include "game/core/order/OrderMediator.h"
#include "game/progression/keys/KeyCollector.h"

namespace {

class FishCourses : public FishTest, public testing::WithParamInterface<const char*> {
protected:
    int Cook(Style style) {
        StartLevel(GetParam(), style == Style::Random);
        Player(*driver, style).Cook();
        EXPECT_TRUE(GameStash::FinishDish);
        return OrderMediator::orders.at(0).GetResult();
    }
};

TEST_P(FishCourses, GoodPlayScoresHigh) {
    EXPECT_GE(Cook(Style::Good), 85);
}

TEST_P(FishCourses, PoorPlayScoresLow) {
    EXPECT_LT(Cook(Style::Poor), 50);
}

TEST_P(FishCourses, RandomPlayGetsOn) {
    Cook(Style::Random);
}

INSTANTIATE_TEST_SUITE_P(Shipped, FishCourses,
                         testing::Values("sashimi_first_cut", "sashimi_salmon_waves", "sashimi_tuna_steps",
                                         "sashimi_bream_reef", "sashimi_trio", "sashimi_rough_sea", "sashimi_master",
                                         "nigiri_classic", "nigiri_black_rice", "nigiri_rainbow", "nigiri_mint_stripe",
                                         "nigiri_golden_straw"),
                         [](const auto& info) { return info.param; });

class FishKeys : public FishTest {};

TEST_F(FishKeys, GoodPlayTakesTheKeyOfEitherCourse) {
    for (const char* level : {"sashimi_first_cut", "nigiri_classic"}) {
        StartLevel(level);
        Runtime::Instance().CurrentLevelData()->withKey = true;
        Runtime::Instance().LoadLevel();
        Player(*driver, Style::Good).Cook();
        EXPECT_EQ(KeyCollector::Instance().CurrentKeysCount(), 1) << level;
    }
}

}  // namespace
