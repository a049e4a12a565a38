#include "content/screens/ScreensContent.h"

#include "content/core/MainScene.h"
#include "content/core/ui/Controls.h"
#include "content/core/ui/SettingsColumn.h"
#include "game/screens/billboards/BanerController.h"
#include "game/screens/hud/ScreenGameplay.h"
#include "game/screens/result/ScreenOrderCompletion.h"
#include "game/screens/start/ScreenStartGame.h"

void RegisterScreensContent() {}

void AddScreensToScene(MainScene& scene) {
    scene.AddManager<BanerController>("BanerController");
    scene.AddElement<ScreenGameplay>(UiLayer::Hud, "ScreenGameplay", {TypeScreen::GAME_HUD});
    scene.AddElement<ScreenOrderCompletion>(UiLayer::Menus, "ScreenOrderCompletion", {TypeScreen::ORDER_RESULT});
    auto& start = scene.AddElement<ScreenStartGame>(UiLayer::Menus, "ScreenStartGame", {TypeScreen::START_GAME});
    auto& button = Ui::GameButton(start, "Start", Ui::At(Anchor::Bottom, {0, 200}, Ui::MainButtonSize), Tone::Green,
                                  "button_start");
    button.OnClickAction = [screen = Ref(start)] { screen->OnTapToStart(); };
    AddSettingsColumn(start.Self());
}
