/*
 * Plays the screen that follows an order: a good player first catches the rating emojis, then
 * either the advert offer is taken or it is declined.
 */
#include "drive/player/Script.h"
#include "drive/player/customers/RatingScript.h"
#include "game/core/controls/CustomButton.h"
#include "game/core/screens/UIScreens.h"
#include "game/screens/ads/AdsMediator.h"
#include "game/screens/result/ScreenOrderCompletion.h"
#include "game/screens/result/WidgetBonusScale.h"

namespace {

void PlayResult(Hand& hand) {
    if (hand.PlaysWell()) CatchRatingEmojis(hand);
    const Node& screen = UIScreens::Instance().GetElement<ScreenOrderCompletion>()->Self();
    const Ref<AdsMediator> offer = screen.GetInChildren<AdsMediator>();
    // Both styles wait for the whole choice, which gives the emojis time to come.
    if (!offer || !offer->noThanks->IsClickable()) return;
    // A good player declines as well when no rewarded advert is available.
    if (!hand.PlaysWell() || !offer->isRewardedAvailable) {
        hand.TapNode(offer->noThanks->Self());
        return;
    }
    if (const Ref<WidgetBonusScale> scale = screen.GetInChildren<WidgetBonusScale>()) {
        // Waits for the scale to come within 4 of zero on either side, so -3.5 will do and 5 will
        // not. If that does not happen in time, the offer is taken anyway.
        hand.WaitUntil([&] { return std::abs(scale->currentAngle) < 4; }, 3);
    }
    hand.TapNode(offer->takeOffer->Self());
}

const ScreenScript result("ORDER_RESULT", PlayResult);

}  // namespace
