/*
 * Adds the wallet widget to its own layer for the listed screens and hands it the texts, images
 * and boxes of its coin and crystal counters.
 */
#include "content/progression/Wallet.h"

#include "content/core/MainScene.h"
#include "content/kit/ui/Ui.h"
#include "game/progression/wallet/WidgetWallet.h"

void AddWallet(MainScene& scene) {
    using namespace Ui;
    using enum TypeScreen;
    auto& wallet = scene.AddElement<WidgetWallet>(UiLayer::Wallet, "WidgetWallet",
                                                  {START_GAME, GAME_HUD, ORDER_RESULT, ROOM_SCREEN, LOOTBOX_SCREEN});

    wallet.moneyCountText = Counter(wallet, At(Anchor::TopRight, {-180, -95}, {296, 86}), "coin", "0");
    // `Counter` returns the text, so the icon is looked up from the text's parent, the display
    // that holds both.
    wallet._moneyImage = IconOf(wallet.moneyCountText->Self().Parent());
    wallet._moneyImageTransform = wallet._moneyImage->Box();

    wallet.crystalsCountText = Counter(wallet, At(Anchor::TopRight, {-117, -184}, {170, 64}), "crystal", "0");
    Node& crystalDisplay = *wallet.crystalsCountText->Self().Parent();
    wallet._crystalsImage = crystalDisplay.Require<UiImage>();
    wallet._crystalsImageTransform = IconOf(crystalDisplay).Box();
}
