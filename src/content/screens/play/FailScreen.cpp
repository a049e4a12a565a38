/*
 * Lays out the screen for a lost level and gives ScreenFailGame the nodes that it works with: the
 * shade, the level ribbon, the sad roll, its tears and the restart button.
 */
#include "content/core/MainScene.h"
#include "content/core/ui/Controls.h"
#include "content/screens/Parts.h"
#include "game/screens/hud/ScreenFailGame.h"

using namespace Ui;

void AddFailScreen(MainScene& scene) {
    auto& screen = scene.AddElement<ScreenFailGame>(UiLayer::Popups, "ScreenFailGame", {TypeScreen::FAIL_GAME});
    screen.background = FadingShade(screen);
    screen.levelNumberText = Ribbon(screen, At(Anchor::Top, {0, -340}, {880, 170}), "", Tone::Blue);
    // Ribbon answers its text, so the band behind that is reached as the parent.
    screen.levelNumberLent = screen.levelNumberText->Self().Parent();

    Node& sadRoll = Group(screen, "SadRoll", At({0, 120}, 640));
    Picture(sadRoll, Fill(), "screens/sad_roll");
    LocalTitle(sadRoll, At(Anchor::Bottom, {0, -80}, {960, 130}), "fail_title", 88);
    // The field takes the whole group, so the title moves along with the picture.
    screen.arrowRestartImage = sadRoll;
    // The tears match the roll's place and size but hang on the screen, which lets them move apart
    // from it.
    screen.cryLiquid = Picture(screen, At({0, 120}, 640), "screens/tears").Self();

    screen.restartButton = GameButton<UiButton>(screen, "Restart", At(Anchor::Bottom, {0, 310}, {660, 184}),
                                                Tone::Green, "fail_restart", "restart");
}
