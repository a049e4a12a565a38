/*
 * Tests the choice of a plate, from the shelf to the dish being served on it. SetUp puts the plate
 * phase into an ordinary roll level, just before the rolls are served. The helpers tap through the
 * shelf while GameStash::Plate tells which plate is in front, and the tests then look at the
 * score, the phase that follows and who owns the plate. A second Start in a test reloads the game,
 * to show that a won plate was saved.
 */
#include <set>

#include "game/core/inventory/Plate.h"
#include "game/toppings/ToppingsTest.h"
#include "game/toppings/dishes/Souce.h"
#include "game/toppings/plates/Plate.h"
#include "game/toppings/plates/PlateSwitchPhaseData.h"

namespace {

/// Fails as it begins.
class BrokenPhaseData : public GamePhase {
public:
    void Prepare(LevelData*) override {}
    void Execute() override { throw std::runtime_error("The phase after the plates broke"); }
    void Clear() override {}
};

class PlateChoice : public ToppingsTest {
protected:
    // The level has to be started first, since the phase goes into the list of the current level.
    // The list takes over ownership of it.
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
    // The second of waiting lets the new plate finish its drop; until then a press on Next is
    // ignored.
    void TryNextPlate() {
        driver->Tap(Hand::Middle);
        driver->Wait(1);
    }
    /// Taps through the shelf up to a plate that only an advert gives, and answers its name.
    std::string ReachRewardPlate() {
        // There is no limit on the taps, so the shelf must hold at least one reward plate or the
        // loop does not end.
        ReachShelf();
        while (!GameStash::Plate->IsByReward()) TryNextPlate();
        return GameStash::Plate->asset->name;
    }
    /// Where the first analytics line of the event that mentions `text` is, among all of them.
    size_t AnalyticsLine(const std::string& event, std::string_view text) const {
        // The answer is an index, so the order of two events can be compared with a plain
        // greater-than. The closing quote in the prefix keeps trackItem from matching a longer
        // event name. A missing line fails the test and yields the number of lines.
        const std::vector<std::string> lines = Analytics();
        const std::string start = R"({"event":")" + event + '"';
        const auto found = std::ranges::find_if(lines, [&](const std::string& line) {
            return line.starts_with(start) && line.find(text) != std::string::npos;
        });
        EXPECT_NE(found, lines.end()) << event << " " << text;
        return size_t(found - lines.begin());
    }

    static std::vector<Inventory::Plate*> Plates() { return Database::Instance().GetItemsByType<Inventory::Plate>(); }
    static Game::PlateSwitchPhase& Phase() { return *Scenes::Find<Game::PlateSwitchPhase>(); }
};

TEST_F(PlateChoice, ABeginnerWithOnePlateGetsNext) {
    // With no reward plate on the shelf there is nothing to pass over, so the result is 100 and
    // not the 60 of a player who leaves a reward plate behind.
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
        // As many different names as taps means that no plate came twice in the round, and the
        // next check wants the very same plate object in front again.
        EXPECT_EQ(seen.size(), Plates().size());
        EXPECT_EQ(GameStash::Plate.Get(), first.Get());
    }
}

TEST_F(PlateChoice, NextIsIgnoredDuringADropAndAfterTheChoice) {
    ReachShelf();
    const Ref<Game::Plate> leaving = GameStash::Plate;
    driver->Tap(Hand::Middle);
    ASSERT_TRUE(Game::Plate::IsInAction);
    // Called directly on the plate that is leaving, since the drop has begun and no step has
    // passed since the tap.
    leaving->OnClickNext();
    EXPECT_EQ(RunningPhase(), "PlateSwitchPhaseData");

    driver->Wait(1);
    GameStash::Plate->OnClickNext();
    // The second call must not skip a phase: the order has moved on by one, to the serving of the
    // rolls.
    GameStash::Plate->OnClickNext();
    EXPECT_EQ(RunningPhase(), "RollsSurvingPhaseData");
    EXPECT_EQ(Phase().GetResult(), 60) << "a reward plate was passed over";

    PlayUntil("SprinklingPhaseData");
    EXPECT_TRUE(GameStash::Plate->Self().IsWithin(*GameStash::FinishDish));
    EXPECT_EQ(GameStash::FinishDish->GetAllInChildren<Souce>().size(), GameStash::Plate->SouceTransforms().size());
}

TEST_F(PlateChoice, ARewardPlateIsHadOnlyThroughItsAdvert) {
    const std::string name = ReachRewardPlate();
    driver->Wait(3);
    EXPECT_FALSE(Hand::CanTap("Next"));
    EXPECT_FALSE(Owns(name));

    // The unlock is written to the log before the plate is added and saved.
    std::optional<bool> isOwnedWhenLogged;
    // The optional tells a line that was never logged, which stays empty and fails the check, from
    // one logged while the plate was not yet owned. The sink refers to locals of this test and is
    // removed before they go.
    const int sink = Log::AddSink([&](Log::Level, std::string_view line) {
        if (line == name + " SAVED!") isOwnedWhenLogged = Owns(name);
    });
    PlayUntil("RollsSurvingPhaseData");
    Log::RemoveSink(sink);
    EXPECT_EQ(isOwnedWhenLogged, false);
    EXPECT_EQ(Phase().GetResult(), 100);
    EXPECT_GT(AnalyticsLine("trackItem", "plates_stand"), AnalyticsLine("trackChunkStarted", "RollsSurvingPhaseData"))
        << "the order moves on before the plate is unlocked";
    Start();
    EXPECT_TRUE(Owns(name));
}

TEST_F(PlateChoice, ARewardPlateIsKeptWhenWhatFollowsItBreaks) {
    auto& phases = Runtime::Instance().CurrentLevelData()->levelStages;
    // The plate phase already stands before the rolls, so inserting at the same place puts the
    // broken phase between the two.
    phases.insert(std::ranges::find(phases, "RollsSurvingPhaseData", &GamePhase::Name),
                  std::make_unique<BrokenPhaseData>());
    const std::string name = ReachRewardPlate();
    // Waits for the plate phase itself to end, because the phase after it throws as it begins.
    Player(*driver, Style::Good).PlayUntil([] { return !Phase().IsStageActive(); });
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("The phase after the plates broke")));

    Start();
    EXPECT_TRUE(Owns(name));
}

}  // namespace
