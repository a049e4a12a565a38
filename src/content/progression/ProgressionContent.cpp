#include "content/progression/ProgressionContent.h"

#include "content/core/MainScene.h"
#include "game/progression/WidgetMechanicProgress.h"
#include "game/progression/WidgetWallet.h"

void RegisterProgressionContent() {}

void AddProgressionToScene(MainScene& scene) {
    scene.AddElement<WidgetWallet>(UiLayer::Wallet, "WidgetWallet");
    scene.AddElement<WidgetMechanicProgress>(UiLayer::Rewards, "WidgetMechanicProgress");
}
