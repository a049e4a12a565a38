#include "content/idle/IdleContent.h"

#include "content/core/MainScene.h"
#include "game/idle/room/ScreenRoom.h"
#include "game/idle/tips/ScreenTeabankPopup.h"

void RegisterIdleContent() {}

void AddIdleToScene(MainScene& scene) {
    scene.AddElement<ScreenRoom>(UiLayer::Menus, "ScreenRoom");
    scene.AddElement<ScreenTeabankPopup>(UiLayer::Rewards, "ScreenTeabankPopup", {TypeScreen::TEABANK_SCREEN});
}
