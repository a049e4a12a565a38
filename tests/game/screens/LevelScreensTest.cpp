/*
 * Drives the start screen, the HUD, the pause, win and fail screens and some console pages by
 * tapping them as a player would. PrepareLevel brings a chosen level to the start screen, and
 * Executions tells how often its first phase has run, which shows whether a start went through,
 * was cancelled or happened twice. Tests that need a special guest or order type change the level
 * data first and prepare the level afterwards.
 */
#include "ScreensTest.h"
#include "engine/console/Console.h"
#include "engine/platform/Application.h"
#include "engine/ui/UiImage.h"
#include "game/core/order/OrderMediator.h"
#include "game/screens/hud/PhaseProgressBar.h"
#include "game/screens/start/ScreenStartGame.h"

namespace {

class LevelScreensTest : public ScreensTest {
protected:
    static int Executions() {
        // The cast is unchecked: the first stage of the current level has to be a
        // WaitingPhaseData.
        return static_cast<WaitingPhaseData&>(*Runtime::Instance().CurrentLevelData()->levelStages[0]).executions;
    }
    static void PrepareLevel(int level) {
        // SkipLevel is not told a level, so the number has to be stored before the call.
        PlayerData::Instance().level.SetValue(level);
        GameCycle::Instance().SkipLevel(false);
    }
};

TEST_F(LevelScreensTest, EachOrderTypeHasItsButtonWhichStartsTheLevelOnce) {
    using enum LevelData::LevelOrderType;
    StartWithDays({1});
    // ROLL stands at both ends, so that the button is also seen to change back.
    for (const auto& [type, caption] : {std::pair{ROLL, "Roll!"},
                                        {Salat, "Slice!"},
                                        {Soup, "Cook!"},
                                        {Nigiri, "Shape!"},
                                        {SASHIMI, "Slice!"},
                                        {ROLL, "Roll!"}}) {
        levels[0]->_orderType = type;
        PrepareLevel(1);
        driver->Wait(1);
        // The count grows from round to round, so only the difference tells how often this start
        // ran.
        const int before = Executions();
        EXPECT_TRUE(Shows(caption));
        Tap(type == Soup ? "OrderBubble" : "Start");
        // A second finger taps the bubble while the first start is under way. Both controls can
        // start the level, yet the count may rise by one only.
        NewHand().TapButton("OrderBubble");
        driver->Wait(2);
        EXPECT_EQ(GameProbe::Screen(), "GAME_HUD");
        EXPECT_EQ(Executions(), before + 1);
    }
}

TEST_F(LevelScreensTest, OpeningTheShopCancelsAStartThatIsUnderWay) {
    StartWithDays({1});
    Tap("Start");
    Tap("Shop");
    // Two seconds are enough for a start to reach the HUD in the test above, so one that was not
    // cancelled would show here.
    driver->Wait(2);
    EXPECT_EQ(Executions(), 0);
}

TEST_F(LevelScreensTest, AStartThatTheRoomButtonCancelledWorksAfterTheVisit) {
    StartWithDays({9});
    // Level 6 is the first at which both Room and Start can be tapped.
    PrepareLevel(6);
    Tap("Start");
    // Long enough for the start to get going, too short for it to finish.
    driver->Wait(0.2);
    Tap("Room");
    driver->WaitForScreen("ROOM_SCREEN", 5);
    EXPECT_EQ(Executions(), 0);
    PlayUntil("START_GAME", Style::Poor);
    Tap("Start");
    driver->WaitForScreen("GAME_HUD", 2);
}

TEST_F(LevelScreensTest, TheRoomButtonComesAtLevelFiveWithATutorialThatBlocksTheRest) {
    StartWithDays({9});
    // Level 4 offers only Start, level 5 only Room because of the tutorial, and level 6 both.
    for (const int level : {4, 5, 6}) {
        PrepareLevel(level);
        driver->Wait(3);
        EXPECT_EQ(Hand::CanTap("Room"), level >= 5) << level;
        EXPECT_EQ(Hand::CanTap("Start"), level != 5) << level;
    }
}

TEST_F(LevelScreensTest, ABonusGuestIsRememberedOnceAndGetsTheBonusDisplay) {
    StartWithDays({1});
    levels[0]->_levelType = LevelData::LevelTypes::Bonus;
    PrepareLevel(1);
    // Preparing the same level again brings the same guest a second time, who must not be stored
    // twice.
    PrepareLevel(1);
    EXPECT_EQ(PlayerData::Instance().rewardCharacters.Value().size(), 1u);
    Tap("Start");
    driver->WaitForScreen("BONUS_GAME_HUD", 2);
}

TEST_F(LevelScreensTest, TheVipGuestLeavesWhenTheRestaurantHasNotGrown) {
    StartWithDays({3});
    levels[0]->rewardLevel = true;
    Get<ScreenStartGame>().IsStartExitStarsTutorial = true;
    PrepareLevel(1);
    driver->Wait(2);
    EXPECT_TRUE(Shows("No star yet"));
    Await("Start");
    // The level moves on from 1 to 2 although nobody has played it.
    EXPECT_EQ(GameProbe::Level(), 2);
}

TEST_F(LevelScreensTest, PauseFreezesTheGameAndNoWayOutLeavesItFrozen) {
    StartWithDays({1});
    Tap("Start");
    Tap("Pause");
    EXPECT_EQ(Time::Scale(), 0);
    Tap("Continue");
    driver->WaitForScreen("GAME_HUD", 1);
    EXPECT_EQ(Time::Scale(), 1);

    Tap("Pause");
    // Leaves the pause without its Continue button; time has to run again all the same.
    UIScreens::Instance().GoToScreen(TypeScreen::NONE);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LevelScreensTest, HomeAndMenuAbandonTheRunningPhase) {
    for (const bool byMenu : {false, true}) {
        StartWithDays({1});
        Tap("Start");
        driver->Wait(2);
        // Menu is reached through the pause, where time stands still, so this way out must also
        // set the scale back to 1.
        if (byMenu) Tap("Pause");
        Tap(byMenu ? "Menu" : "Home");
        driver->WaitForScreen("START_GAME", 2);
        EXPECT_EQ(GameCycle::Instance().RunningPhase(), nullptr);
        EXPECT_EQ(GameProbe::Level(), 1);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(LevelScreensTest, TheWinScreenPaysItsProfitOnceAndTheFailScreenRestarts) {
    StartWithDays({1});
    UIScreens::Instance().GoToScreen(TypeScreen::WIN_GAME);
    Tap("Next");
    // Checked straight after the tap, since a second one would collect the profit again.
    EXPECT_FALSE(Hand::CanTap("Next"));
    EXPECT_EQ(GameProbe::Money(), 40);
    driver->WaitForScreen("GAME_PROGRESS", 2);

    UIScreens::Instance().GoToScreen(TypeScreen::FAIL_GAME);
    Tap("Restart");
    driver->WaitForScreen("START_GAME", 2);
}

TEST_F(LevelScreensTest, TheQualityBarLightsOneSmileByTheValueAndTheOtherByTheFill) {
    Start();
    PhaseProgressBar& bar = Instantiate(Prefab<PhaseProgressBar>("Screens/QualityBar"), UIScreens::Instance());
    EXPECT_FALSE(bar.Self().ActiveSelf());
    bar.Activate(0.7f);
    // Gives the bar the same value a number of times, waits for the colours to settle, and returns
    // whether the bad and the good smile are lit.
    const auto litAfter = [&](float value, int calls) {
        for (int i = 0; i < calls; ++i) bar.UpdatePgrogressBar(value);
        driver->Wait(0.5);
        return std::pair(bar._badSmileBackground->Tint() == bar._targetColor,
                         bar._goodSmileBackground->Tint() == bar._targetColor);
    };
    EXPECT_EQ(litAfter(0.5f, 1), std::pair(false, false));
    EXPECT_EQ(litAfter(1, 1), std::pair(true, false));
    EXPECT_EQ(litAfter(1, 40), std::pair(true, true));
    // The same call lit nothing at first. The bar keeps its fill between calls, so these four
    // checks depend on their order.
    EXPECT_EQ(litAfter(0.5f, 1), std::pair(true, false));
    bar.Hide();
    driver->Wait(1);
    EXPECT_FALSE(bar.Self().ActiveSelf());
}

TEST_F(LevelScreensTest, ConsolePagesRefuseWhatMakesNoSense) {
    Start();
    driver->Press(Key::C);
    EXPECT_TRUE(Console::IsVisible());
    Console::Run("Game/OrderResult");
    Console::CurrentPage()->Operate("BadEmotionBorder", "42.5");
    Console::CurrentPage()->Operate("DefaultEmotionBorder", "80.5");
    EXPECT_EQ(OrderMediator::badResultBorder, 42.5f);
    // 80.5 is refused and the border stays at 70, while the 42.5 above is taken.
    EXPECT_EQ(OrderMediator::defaultResultBorder, 70);

    Console::Run("Game/Level");
    // Level 1 has none before it, so the first button must leave it at 1.
    for (const auto& [button, level] : {std::pair{"Previus", 1}, {"Next", 2}}) {
        Console::CurrentPage()->Operate(button);
        driver->Wait(0.5);
        EXPECT_EQ(GameProbe::Level(), level);
    }
}

TEST_F(LevelScreensTest, NothingWritesTheSaveBackAfterClearData) {
    Start();
    PlayerData::Instance().money.SetValue(500);
    driver->Step();
    // Stands for any code that saves on quitting: without protection it would write the 500 back
    // after the data was cleared.
    Application::OnQuit().Subscribe(Owner::None(), [] { PlayerData::Instance().SaveAll(); });
    Console::Run("ClearData");
    driver->Wait(1);
    EXPECT_TRUE(driver->HasQuit());
    // A fresh start reads the save again, which shows what was really left in it.
    Start();
    EXPECT_EQ(GameProbe::Money(), 0);
}

}  // namespace
