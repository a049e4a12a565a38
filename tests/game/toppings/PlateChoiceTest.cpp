#include <set>

#include "game/core/inventory/Plate.h"
#include "game/toppings/ToppingsTest.h"
#include "game/toppings/dishes/Souce.h"
#include "game/toppings/plates/Plate.h"
#include "game/toppings/plates/PlateSwitchPhaseData.h"

namespace {

class PlateChoice : public ToppingsTest {
protected:
    void SetUp() override {
        StartOn("roll_garnished");
        auto& phases = Runtime::Instance().CurrentLevelData()->levelStages;
        auto choice = std::make_unique<PlateSwitchPhaseData>();
        choice->phaseSoft = "Toppings/PlatePhase";
        phases.insert(std::ranges::find(phases, "RollsSurvingPhaseData", &GamePhase::Name), std::move(choice));
    }

    /// Plays up to the moment at which the first plate lies on the table and taps are heard.
    void ReachShelf() {
        PlayUntil("PlateSwitchPhaseData");
        driver->Wait(2.5);
    }
    void TryNextPlate() {
        driver->Tap(Hand::Middle);
        driver->Wait(1);
    }
    static std::vector<Inventory::Plate*> Plates() { return Database::Instance().GetItemsByType<Inventory::Plate>(); }
    static Game::PlateSwitchPhase& Phase() { return *Scenes::Find<Game::PlateSwitchPhase>(); }
};

TEST_F(PlateChoice, ABeginnerWithOnePlateGetsNext) {
    for (Inventory::Plate* plate : Plates()) plate->isByReward = false;
    std::erase_if(PlayerData::Instance().inventory.Value(),
                  [](const auto& item) { return item.name == "P_Porcelain"; });
    ReachShelf();
    TryNextPlate();

    EXPECT_EQ(Phase().GetResult(), 100);
    EXPECT_TRUE(NewHand().TapButton("Next", 2));
    EXPECT_EQ(RunningPhase(), "RollsSurvingPhaseData");
}

TEST_F(PlateChoice, TapsGoRoundEveryPlateOfAnOverflowingShelf) {
    for (const Inventory::Plate* plate : Plates()) Database::Instance().Grant(plate);
    ReachShelf();
    const Ref<Game::Plate> first = GameStash::Plate;
    for (int round = 0; round < 2; ++round) {
        std::set<std::string> seen;
        for (size_t i = 0; i < Plates().size(); ++i) {
            EXPECT_TRUE(GameStash::Plate->Self().IsActive());
            seen.insert(GameStash::Plate->asset->name);
            TryNextPlate();
        }
        EXPECT_EQ(seen.size(), Plates().size());
        EXPECT_EQ(GameStash::Plate.Get(), first.Get());
    }
}

TEST_F(PlateChoice, NextIsIgnoredDuringADropAndAfterTheChoice) {
    ReachShelf();
    const Ref<Game::Plate> leaving = GameStash::Plate;
    driver->Tap(Hand::Middle);
    ASSERT_TRUE(Game::Plate::IsInAction);
    leaving->OnClickNext();
    EXPECT_EQ(RunningPhase(), "PlateSwitchPhaseData");

    driver->Wait(1);
    GameStash::Plate->OnClickNext();
    GameStash::Plate->OnClickNext();
    EXPECT_EQ(RunningPhase(), "RollsSurvingPhaseData");
    EXPECT_EQ(Phase().GetResult(), 60) << "a reward plate was passed over";

    PlayUntil("SprinklingPhaseData");
    EXPECT_TRUE(GameStash::Plate->Self().IsWithin(*GameStash::FinishDish));
    EXPECT_EQ(GameStash::FinishDish->GetAllInChildren<Souce>().size(), GameStash::Plate->SouceTransforms().size());
}

TEST_F(PlateChoice, ARewardPlateIsHadOnlyThroughItsAdvert) {
    ReachShelf();
    while (!GameStash::Plate->IsByReward()) TryNextPlate();
    const std::string name = GameStash::Plate->asset->name;
    driver->Wait(3);
    EXPECT_FALSE(Hand::CanTap("Next"));
    EXPECT_FALSE(Owns(name));

    PlayUntil("RollsSurvingPhaseData");
    EXPECT_EQ(Phase().GetResult(), 100);
    Start();
    EXPECT_TRUE(Owns(name));
}

}  // namespace
