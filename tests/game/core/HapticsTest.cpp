/*
 * Counts vibration pulses over a number of engine steps to check single pulses, timed series and
 * continuous rolling. The fixture subscribes to the event that reports a played pulse and drives
 * touch input by hand. PulsesAfter empties the counter, so each expectation covers just its own
 * stretch of steps. The counts depend on the step length, and the step numbers must change with
 * it.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/platform/Input.h"
#include "game/core/haptics/Haptics.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/save/PlayerData.h"

namespace {

class HapticsTest : public testing::Test {
protected:
    HapticsTest() {
        // Both switches are turned on, so a silent result in a test comes from the rule being
        // tested.
        haptics.isActive = true;
        haptics.androidRollingVibration = true;
        Haptics::OnPlayed().Subscribe(Owner::None(), [this](HapticTypes) { ++pulses; });
    }

    /// The pulses since the last call, after some more steps.
    int PulsesAfter(int steps) {
        for (int step = 0; step < steps; ++step) engine.Step();
        return std::exchange(pulses, 0);
    }

    void Press() {
        Input::PostPointerDown({500, 500});
        engine.Step();
    }

    Engine engine;
    VibrationInitiator& haptics = VibrationInitiator::Instance();
    int pulses = 0;
};

TEST_F(HapticsTest, ThePlayersSettingStopsEveryPulse) {
    auto settings = PlayerData::Instance().settings.Value();
    settings.isVibrationEnable = false;
    PlayerData::Instance().settings.SetValue(settings);

    // Rolling needs a finger on the screen, so without this press the last call below would be
    // silent anyway.
    Press();
    haptics.QuickVibrate();
    haptics.VibrateByType(HapticTypes::Success);
    haptics.AmountOfQuickVibrate(2, 0.1f);
    haptics.UpdateVibrationByType(IngredientTypes::Rice);
    EXPECT_EQ(PulsesAfter(30), 0);
}

TEST_F(HapticsTest, ASeriesIgnoresAnotherUntilItIsOver) {
    haptics.AmountOfQuickVibrate(2, 0.25f);
    // Dropped, not queued: the total is 2, neither 5 nor 7. Once the first series is over, a new
    // one is accepted.
    haptics.AmountOfQuickVibrate(5, 0.1f);
    EXPECT_EQ(PulsesAfter(40), 2);
    haptics.AmountOfQuickVibrate(3, 0.1f);
    EXPECT_EQ(PulsesAfter(40), 3);
}

TEST_F(HapticsTest, RollingPulsesAtItsStagesPaceOnlyWhileTheFingerIsDown) {
    haptics.UpdateVibrationByX(2);
    Press();
    EXPECT_EQ(PulsesAfter(20), 0) << "the stage was set with the finger up";

    haptics.UpdateVibrationByType(IngredientTypes::Rice);
    // A second update while rolling must change the feel and not start a second loop, which would
    // double the 10 pulses.
    haptics.UpdateVibrationByType(IngredientTypes::Nori);
    EXPECT_EQ(PulsesAfter(69), 10);
    haptics.UpdateVibrationByX(5);
    // The higher stage is faster: 10 pulses now fit into 29 steps instead of 69.
    EXPECT_EQ(PulsesAfter(29), 10);

    Input::PostPointerUp();
    EXPECT_EQ(PulsesAfter(20), 0);
    haptics.StopVibration();
    // After StopVibration a new touch alone must not bring the old rolling back.
    Press();
    EXPECT_EQ(PulsesAfter(20), 0);
}

TEST_F(HapticsTest, AnIngredientWithoutAnEntryKeepsThePresentFeel) {
    haptics.vibrationTypes = {{IngredientTypes::Gold, 0.9f, 0.1f}};
    haptics.UpdateVibrationByType(IngredientTypes::Gold);
    // The table now holds Gold alone, so Rice finds no entry and Gold's 0.9 and 0.1 stay in force.
    haptics.UpdateVibrationByType(IngredientTypes::Rice);
    EXPECT_EQ(haptics._intensity, 0.9f);
    EXPECT_EQ(haptics._sharpness, 0.1f);
}

}  // namespace
