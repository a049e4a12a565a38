/*
 * Assembles the three variants of the order result under one ScreenOrderCompletion, which keeps a
 * reference to each. They all start from the shared rows, money tag and offer; the two Varnel
 * variants add the dial, and the gift variant then adds a second face to the offer's button. Each
 * step stores its nodes in the screen, and later steps read them back, so the order of calls
 * matters.
 */
#include "content/core/MainScene.h"
#include "content/core/ui/Controls.h"
#include "content/screens/Footer.h"
#include "content/screens/Parts.h"
#include "content/screens/result/ResultParts.h"
#include "game/screens/ads/AdsMediatorVarnel.h"
#include "game/screens/result/ScreenOrderCompletion.h"
#include "game/screens/result/ScreenOrderCompletionDefault.h"
#include "game/screens/result/ScreenOrderCompletionVarnelGift.h"
#include "game/screens/result/WidgetBonusScale.h"
#include "sdk/MoxKit.h"

// The customer's meal plays between the top edge and the bottom fifth, so nothing may stand there.

using namespace Ui;

namespace {

/// Heights above the bottom edge.
constexpr float OfferY = 196, ScaleY = 76;

ScreenOrderCompletionDefault& AddDefault(AnyNode parent) {
    auto& screen = Group(parent, "Default").Add<ScreenOrderCompletionDefault>();
    AddRowsAndCoins(screen);
    screen.moneyCountText = AddMoneyPanel(screen);
    screen._boostByPlateText = PlateBadgeText(screen);
    screen.moneyRewardCountText =
        AddMoneyOffer(screen, Group(screen, "Offer").Add<AdsMediator>(), Footer(0, OfferY), 600);
    return screen;
}

// Serves both Varnel screens, so a Screen needs the fields bonusScale, moneyCount and
// moneyBoostedCount besides those of OrderResultScreen.
template <class Screen>
Screen& AddWithScale(AnyNode parent, std::string name) {
    constexpr float ScaleX = -272, OfferX = 256;
    auto& screen = Group(parent, std::move(name)).Add<Screen>();
    AddRowsAndCoins(screen);
    screen.bonusScale = AddBonusScale(screen, Footer(ScaleX, ScaleY));
    screen.moneyCount = AddMoneyPanel(screen);
    Localize(PlateBadgeText(screen), "result_plate_bonus");

    AdsMediatorVarnel& offer = Group(screen, "Offer").template Add<AdsMediatorVarnel>();
    // The mediator and the screen must share one dial, so the screen's field has to be set before
    // this.
    offer.bonusScale = screen.bonusScale;
    screen.moneyBoostedCount = AddMoneyOffer(screen, offer, Footer(OfferX, OfferY), 500);
    // The dial tells the factor, and a fixed one beside it would contradict it.
    screen.xText->Self().Parent()->SetActive(false);
    return screen;
}

ScreenOrderCompletionVarnelGift& AddWithGift(AnyNode parent) {
    auto& screen = AddWithScale<ScreenOrderCompletionVarnelGift>(parent, "VarnelGift");
    // Found by the name that AddBonusScale gives to the label of the field worth 4. A change to
    // that name or value leaves nothing to find.
    screen.moneyVarnelRoot = screen.bonusScale->Self().Find("BestLabel");
    screen.giftVarnelRoot = Picture(screen.bonusScale, At({0, 180}, 96), "gift").Self();
    screen.moneyButtonRoot = screen.moneyBoostedCount->Self().Parent();

    // Lies exactly over the coin amount: 11 is its height on the button, and 310 is the offer's
    // 500 less 190. As the two overlap, the screen gets the root of each.
    UiText& gift = Amount(screen.adsMediator->takeOffer, At({58, 11}, {310, 100}), "gift", "");
    gift.style = screen.moneyBoostedCount->style;
    Localize(gift, "offer_gift");
    screen.giftButtonRoot = gift.Self().Parent();
    return screen;
}

}  // namespace

void AddResultScreens(MainScene& scene) {
    auto& screens =
        scene.AddElement<ScreenOrderCompletion>(UiLayer::Menus, "ScreenOrderCompletion", {TypeScreen::ORDER_RESULT});
    screens.screenOrderCompletionDefault = AddDefault(screens);
    screens.screenOrderCompletionVarnel = AddWithScale<ScreenOrderCompletionVarnel>(screens, "Varnel");
    screens.screenOrderCompletionVarnelGift = AddWithGift(screens);

    auto& promo = RoundButton<CustomButton>(screens, "Promo", At(Anchor::Left, {96, 120}, 130), Tone::Pink, "sparkle");
    promo.OnClickAction = MoxKit::showCrossPromo;
    // Hidden from the start; the screen holds the button through _promoButton.
    promo.Self().SetActive(false);
    screens._promoButton = promo;
}
