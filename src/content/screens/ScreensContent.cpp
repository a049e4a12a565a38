/*
 * Brings the screens into the game in two steps. RegisterScreensContent files the templates under
 * their names, and AddScreensToScene then makes the managers, the billboards and the screens.
 * Registering comes first, since the content refers to templates by name, as the phase progress
 * widget does to "Screens/QualityBar".
 */
#include "content/screens/ScreensContent.h"

#include "content/core/MainScene.h"
#include "content/kit/ui/Ui.h"
#include "content/screens/Parts.h"
#include "content/screens/QualityBar.h"
#include "game/screens/ads/AdsWraper.h"
#include "game/screens/console/GameCommands.h"
#include "game/screens/console/GameDebug.h"
#include "game/screens/services/ConnectionCheker.h"
#include "game/screens/services/MoxPromoManager.h"

UiImage& FadingShade(AnyNode parent) {
    Node& veil = Ui::Group(parent, "Veil");
    // The group's alpha multiplies that of the shade inside it: a shade faded to 0.5 shows at
    // 0.36, and a full one at 0.72. The screen can thus fade the shade without knowing this limit.
    veil.Add<CanvasGroup>().SetAlpha(0.72f);
    return Ui::Shade(veil, 1);
}

void RegisterScreensContent() {
    RegisterQualityBar();
    RegisterWinScreen();
    RegisterResultParts();
    RegisterStandInAdvert();
    RegisterRewardButton();
    RegisterBillboards();
    RegisterCurtain();
    RegisterFrameCounter();
    RegisterGameCommands();
}

void AddScreensToScene(MainScene& scene) {
    scene.AddManager<AdsWraper>("AdsWraper");
    scene.AddManager<MoxPromoManager>("MoxPromoManager");
    scene.AddManager<ConnectionCheker>("ConnectionCheker");
    scene.AddManager<GameDebug>("GameDebug");
    AddBillboards(scene);

    AddGameplayDisplays(scene);
    AddResultScreens(scene);
    AddStartScreen(scene);
    AddWinScreen(scene);
    AddFailScreen(scene);
    AddPauseScreen(scene);
    AddRatePopup(scene);
}
