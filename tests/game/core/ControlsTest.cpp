/*
 * Drives buttons, layouts, popups and tips through simulated touches, key presses and waiting,
 * then reads the result from counters, node positions, visible texts or the time scale. Most cases
 * hinge on timing: the waits are chosen to fall on either side of a lock, fade or time limit, so
 * changing one can turn a case into its opposite. The widgets come from UIScreens once the game
 * has started. The last test needs no game, as it calls a static formatter.
 */
#include "content/core/ui/Controls.h"
#include "content/kit/ui/Ui.h"
#include "engine/platform/Input.h"
#include "engine/ui/UiQuery.h"
#include "game/core/CoreTest.h"
#include "game/core/controls/CircleLayout.h"
#include "game/core/controls/NextButton.h"
#include "game/core/controls/PopupMessage.h"
#include "game/core/controls/WidgetTutorial.h"

namespace {

using testing::Contains;
using Controls = CoreTest;

constexpr const char* OfflineKey = "no_internet_connection_message";

TEST_F(Controls, AClickLocksEveryTouchAndSpendsAOneShotButton) {
    Start().Wait(1);
    int clicks = 0;
    auto& button = Ui::GameButton(UIScreens::Instance(), "Test", Ui::Sized(300), Tone::Green, "button_ok");
    button.OnClickAction = [&] { ++clicks; };
    // Returns the running total of clicks, so an unchanged number means that the tap was
    // swallowed.
    const auto tapAfter = [&](double seconds) {
        driver->Wait(seconds);
        driver->Tap({540, 960});
        return clicks;
    };
    button.reusable = true;
    EXPECT_EQ(tapAfter(0.3), 1);
    // The tap comes 0.2 s after the one before, while touches are still locked; 0.3 s or more is
    // enough in the other steps.
    EXPECT_EQ(tapAfter(0.2), 1);
    button.reusable = false;
    EXPECT_EQ(tapAfter(0.5), 2);
    // A whole second has passed, so it is the spent button and not the touch lock that refuses
    // this tap. ResetState makes it usable again.
    EXPECT_EQ(tapAfter(1), 2);
    button.ResetState();
    EXPECT_EQ(tapAfter(0.3), 3);
}

TEST_F(Controls, ANextButtonActsOnceAndOnlyAfterItsAdvert) {
    Configure(R"({"sdk_settings":{"interstitials":1}})");
    Start();
    int clicks = 0;
    auto& button = Node::Create("Next").Add<NextButton>();
    button.OnClickAction = [&] { ++clicks; };
    // Both clicks arrive before the advert is over. The action is still missing after 1 s and has
    // run once after 3 s.
    button.OnPointerClick({});
    button.OnPointerClick({});
    driver->Wait(1);
    EXPECT_EQ(clicks, 0);
    driver->Wait(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ACircleLayoutPutsItsLastChildFirst) {
    Start();
    Node& fan = Ui::Group(UIScreens::Instance(), "Fan");
    const Node &first = Ui::Group(fan, "First", Ui::Sized(10)), &last = Ui::Group(fan, "Last", Ui::Sized(10));
    auto& layout = fan.Add<CircleLayout>();
    layout.radius = 100;
    layout.offset = 180;
    // The layout places its children during a step. With radius 100 the two end up at opposite
    // ends of a diameter, the last at x = 100 and the first at x = -100.
    driver->Step();
    EXPECT_NEAR(last.LocalPosition().x, 100, 0.01);
    EXPECT_NEAR(first.LocalPosition().x, -100, 0.01);
}

TEST_F(Controls, OnlyTwoQuickBackPressesQuit) {
    Start().Press(Key::Escape);
    // 1.1 s is too long for a pair, so the second press counts as a new first one, and the third,
    // 0.5 s later, completes it.
    driver->Wait(1.1);
    driver->Press(Key::Escape);
    driver->Wait(0.5);
    ASSERT_FALSE(driver->HasQuit());
    driver->Press(Key::Escape);
    EXPECT_TRUE(driver->HasQuit());
}

TEST_F(Controls, ThePopupFreezesTheGameOnlyWhileItShows) {
    ConfigureGame(R"("time_scale":"1.5")");
    Start();
    const Ref<PopupMessage> popup = UIScreens::Instance().GetElement<PopupMessage>();

    popup->Show(OfflineKey);
    driver->Step();
    // Hiding one step after showing must also call off the freeze that showing began; otherwise
    // time would stand still with no popup to release it.
    popup->HideWidget(true);
    driver->Wait(1);
    EXPECT_EQ(Time::Scale(), 1.5f);

    popup->Show(OfflineKey);
    driver->Wait(3);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(popup->Self().IsActive());

    // With the pause screen up, hiding the popup must not restore the configured 1.5, because the
    // pause still needs time to stand still.
    UIScreens::Instance().SetCurrentScreen(TypeScreen::PAUSE_HUD);
    popup->HideWidget(true);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(Controls, TheBackKeyCannotSetTheGameGoingBehindThePopup) {
    Start();
    PlayUntil("GAME_HUD");
    UIScreens::Instance().GetElement<PopupMessage>()->Show(OfflineKey);
    // Two presses a second apart, too slow to quit, so a key that acted in turns could not pass by
    // ending on a lucky state.
    for (int press = 0; press < 2; ++press) {
        driver->Wait(1);
        driver->Press(Key::Escape);
    }
    driver->Wait(1);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(Controls, TheOldPopupGoesAwayByItself) {
    ConfigureGame(R"("widgetInternetConnection":0)");
    Start();
    const Ref<PopupMessage> popup = UIScreens::Instance().GetElement<PopupMessage>();
    popup->Show(OfflineKey);
    // With the setting at 0 the popup has gone after 2.5 s, while the other one is still up after
    // 3 s.
    driver->Wait(2.5);
    EXPECT_FALSE(popup->Self().IsActive());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Controls, ATipOutlivesTheFadeOfTheLastAndEndsAfterItsPulses) {
    Start();
    // Game time stands still for the whole test, so the tip has to fade, pulse and expire without
    // it.
    Time::SetScale(0);
    const Ref<WidgetTutorial> tip = UIScreens::Instance().GetElement<WidgetTutorial>();
    tip->ShowTutor("game_title").SetIsEverlasting(true);
    driver->Wait(6);
    EXPECT_THAT(UiQuery::VisibleTexts(), Contains("Itamae"));

    tip->StopTutoral(false);
    // Shown while the previous tip is still fading. The end of that fade must not hide the new
    // text, which is checked at 1.5 s; the duration of 2 has run out by 3 s.
    tip->ShowTutor("game_subtitle").SetDuration(2);
    driver->Wait(1.5);
    EXPECT_THAT(UiQuery::VisibleTexts(), Contains("Sushi Bar"));
    driver->Wait(1.5);
    EXPECT_FALSE(tip->Self().IsActive());
}

TEST_F(Controls, TheSoundButtonWorksOnlyWhileTheColumnIsOpen) {
    Start();
    Hand hand = NewHand();
    ASSERT_TRUE(hand.TapButton("SettingsButton", 2));
    hand.Wait(0.5f);
    ASSERT_TRUE(hand.TapButton("Sound"));
    hand.TapButton("SettingsButton");
    // The column needs time to close before its button is out of reach.
    hand.Wait(0.5f);
    EXPECT_FALSE(Hand::CanTap("Sound"));

    Start();
    // One tap on the single button has switched off both sound and music, and the choice outlasts
    // a new start.
    EXPECT_FALSE(PlayerData::Instance().settings.Value().isSoundEnable);
    EXPECT_FALSE(PlayerData::Instance().settings.Value().isMusicEnable);
}

TEST(LocalizedText, PlaceholdersThatDoNotFitLeaveTheTextAsWritten) {
    // Arguments go in by index, not by position, and a written backslash followed by n becomes a
    // line break tag.
    EXPECT_EQ(LocalizationText::Format("{1} of {0}\\nleft", {"5", "2"}), "2 of 5<br>left");
    EXPECT_EQ(LocalizationText::Format("{0} of {1}", {}), "{0} of {1}");
    // One argument for two placeholders leaves the whole text alone; not even {0} is filled in.
    EXPECT_EQ(LocalizationText::Format("{0} of {1}", {"5"}), "{0} of {1}");
    EXPECT_EQ(LocalizationText::Format("{0 of", {"5"}), "{0 of");
}

}  // namespace
