/*
 * Has the automatic player play an order made up of phases that never end by themselves, so that
 * each test decides what the hand does and when a phase is over. The constructor puts three such
 * phases in place of the level's own and starts the cycle. A test then sets `script` and only
 * after that starts the player.
 */
#include "drive/DriveError.h"
#include "game/core/level/LevelData.h"
#include "game/core/order/GameCycle.h"
#include "game/core/screens/UIScreens.h"
#include "sdk/Host.h"
#include "sdk/MoxKit.h"
#include "support/GameTest.h"

/// A phase that never ends by itself.
class EndlessPhaseData : public GamePhase {
    void Execute() override {}
    void Clear() override {}
    void Prepare(LevelData*) override {}
};

namespace {

/// What each test wants the player to do in that phase.
Script& script = RunStatic<Script>();
// Registered once under the name of the phase class. It looks up `script` at each call, so every
// test can put in its own.
const PhaseScript endless("EndlessPhaseData", [](Hand& hand) { script(hand); });

class PlayerTest : public GameTest {
protected:
    /// Starts an order of three such phases.
    PlayerTest() {
        Start();
        auto& stages = GameCycle::Instance().level->levelStages;
        realStages.swap(stages);
        while (stages.size() < 3) stages.push_back(std::make_unique<EndlessPhaseData>());
        UIScreens::Instance().GoToScreen(TypeScreen::NONE);
        GameCycle::Instance().StartCycle();
    }

    // Holds the level's own phases, which stay alive until the test is over.
    std::vector<std::unique_ptr<GamePhase>> realStages;
};

TEST_F(PlayerTest, AScriptIsUnwoundWhenItsPhaseEndsAndTheNextBeginsWithTheFingerUp) {
    int runs = 0;
    script = [&](Hand& hand) {
        ++runs;
        EXPECT_FALSE(Input::Pointer().held);
        hand.Press();
        // Ends the phase from inside its own script, with the finger still down. The wait below
        // must not return, as the script is unwound there.
        GameCycle::Instance().ToNextPhase();
        hand.Wait(1);
        ADD_FAILURE() << "the script outlived its phase";
    };
    const LevelReport report = Player(*driver, Style::Good).PlayUntil([] { return GameProbe::PhaseNumber() == 2; });
    // The script ran in phases 0 and 1, and play stopped on reaching phase 2, before its script
    // began. The report lists that phase all the same.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(report.phases.size(), 3u);
}

TEST_F(PlayerTest, AnAdvertIsWatchedOrSkippedByStyleAndTheInterruptedHoldGoesOn) {
    for (const Style style : {Style::Good, Style::Poor}) {
        std::optional<bool> rewarded;
        bool done = false;
        script = [&](Hand& hand) {
            hand.Press();
            MoxKit::showRewarded("place", [&](bool answer) { rewarded = answer; });
            // The player deals with the whole advert inside this one step, then gives the hold
            // back to the script.
            hand.Step();
            EXPECT_FALSE(MoxKit::IsCardShown());
            EXPECT_TRUE(Input::Pointer().held);
            done = true;
        };
        Player(*driver, style).PlayUntil([&] { return done; });
        EXPECT_EQ(rewarded, style == Style::Good);
    }
}

TEST_F(PlayerTest, ALevelThatHangsFailsAndSaysWhere) {
    // Returns after 5 s without ending the phase, so only the player's own limit can stop the
    // level.
    script = [](Hand& hand) { hand.Wait(5); };
    EXPECT_THAT([&] { Play(1, Style::Poor); },
                testing::ThrowsMessage<DriveError>(testing::HasSubstr("EndlessPhaseData")));
}

}  // namespace
