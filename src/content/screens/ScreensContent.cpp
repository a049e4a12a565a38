#include "content/screens/ScreensContent.h"

#include "content/core/MainScene.h"
#include "content/core/ui/Controls.h"
#include "content/core/ui/SettingsColumn.h"
#include "content/screens/Parts.h"
#include "content/screens/QualityBar.h"
#include "game/screens/billboards/BanerController.h"
#include "game/screens/hud/ScreenGameplay.h"
#include "game/screens/result/ScreenOrderCompletion.h"
#include "game/screens/start/ScreenStartGame.h"

UiImage& FadingShade(AnyNode parent) {
    Node& veil = Ui::Group(parent, "Veil");
    veil.Add<CanvasGroup>().SetAlpha(0.72f);
    return Ui::Shade(veil, 1);
}

void RegisterScreensContent() {
    RegisterQualityBar();
    Resources::RegisterTemplate("Billboards/Narrow", [](Node&) {});
}

void AddScreensToScene(MainScene& scene) {
    auto& billboards = scene.AddManager<BanerController>("BanerController");
    billboards.baner_1x5 = billboards.baner_32x5 = "Billboards/Narrow";
    AddGameplayDisplays(scene);
    AddPauseScreen(scene);
    AddFailScreen(scene);
    scene.AddElement<ScreenOrderCompletion>(UiLayer::Menus, "ScreenOrderCompletion", {TypeScreen::ORDER_RESULT});
    auto& start = scene.AddElement<ScreenStartGame>(UiLayer::Menus, "ScreenStartGame", {TypeScreen::START_GAME});
    auto& button = Ui::GameButton(start, "Start", Ui::At(Anchor::Bottom, {0, 200}, Ui::MainButtonSize), Tone::Green,
                                  "button_start");
    button.OnClickAction = [screen = Ref(start)] { screen->OnTapToStart(); };
    AddSettingsColumn(start.Self());
}
