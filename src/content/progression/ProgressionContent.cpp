#include "content/progression/ProgressionContent.h"

#include "content/core/MainScene.h"
#include "content/progression/Wallet.h"
#include "content/progression/keys/KeysContent.h"
#include "content/progression/league/Leagues.h"
#include "content/progression/presents/PresentStages.h"
#include "content/progression/stars/StarsContent.h"
#include "game/progression/WidgetMechanicProgress.h"

void RegisterProgressionContent() {
    RegisterPickUps();
    RegisterKeyRow();
    RegisterGiftBox();
    RegisterStarTemplates();
}

void AddProgressionToScene(MainScene& scene) {
    AddKeyCollector(scene);
    AddPresentStages(scene);
    AddLeagues(scene);
    AddStars(scene);
    scene.AddElement<WidgetMechanicProgress>(UiLayer::Rewards, "WidgetMechanicProgress");
    AddWallet(scene);
}
