#include "drive/player/Script.h"
#include "game/core/controls/CustomButton.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/screens/start/ScreenStartGame.h"

namespace {

/// With less than this, a visit to the shop is not worth it.
constexpr int ShoppingMoney = 200;
/// Long enough for any button to have left the screen.
constexpr float LeavingSeconds = 2;

/// The button that the player wants next.
Node* Choose(Hand& hand, const ScreenStartGame& screen) {
    Node& room = screen.upgradeRoomButton->Self();
    if (screen._targetFocusTransform->IsActive()) return &room;
    if (!hand.PlaysWell()) return nullptr;
    if (screen.roomUpgradeNotification->IsActive() && hand.OncePerLevel("room")) return &room;
    if (PlayerData::Instance().money >= ShoppingMoney && hand.OncePerLevel("shop"))
        return &screen.inventoryButton->Self();
    return nullptr;
}

void PlayStart(Hand& hand) {
    hand.Wait(1);
    const Node* errand = Choose(hand, *UIScreens::Instance().GetElement<ScreenStartGame>());
    if (errand ? hand.TapNode(*errand, 1) : hand.TapButton("Start", 1)) hand.Wait(LeavingSeconds);
}

const ScreenScript start("START_GAME", PlayStart);

}  // namespace
