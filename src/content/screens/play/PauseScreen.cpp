/*
 * Lays out the pause screen: a card with a ribbon and a picture, and two buttons that appear to
 * lie on it but belong to the screen, so that ScreenPauseGame can move the card and the buttons
 * separately.
 */
#include "content/core/MainScene.h"
#include "content/core/ui/Controls.h"
#include "content/kit/Effects.h"
#include "content/screens/Parts.h"
#include "game/screens/hud/ScreenPauseGame.h"

using namespace Ui;

void AddPauseScreen(MainScene& scene) {
    auto& screen = scene.AddElement<ScreenPauseGame>(UiLayer::Popups, "ScreenPauseGame", {TypeScreen::PAUSE_HUD});
    screen.background = FadingShade(screen);

    UiImage& card = Panel(screen, At({0, 40}, {820, 1000}));
    // The field takes the whole card, so the ribbon and the picture move with it.
    screen._title = card.Self();
    Localize(Ribbon(card, At(Anchor::Top, {0, -10}, {960, 170}), ""), "pause_title");
    UiImage& window = Patch(card, At({0, 190}, {700, 400}), Palette::Wall, 44);
    Picture(window, Fill(), "screens/tea_break");

    screen._continueButton =
        GameButton<UiButton>(screen, "Continue", At({0, -100}, {660, 184}), Tone::Green, "pause_continue", "play");
    screen._menuButton =
        GameButton<UiButton>(screen, "Menu", At({0, -300}, {500, 150}), Tone::Blue, "pause_menu", "home");
    // The arrow fields take the buttons' own nodes, so whatever is done to an arrow happens to its
    // button.
    screen.arrowContinueImage = screen._continueButton->Self();
    screen.arrowMenuImage = screen._menuButton->Self();
}
