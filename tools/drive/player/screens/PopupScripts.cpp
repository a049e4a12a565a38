/*
 * Answers two popups that can come up over the game, the request for a rating and a message with
 * an OK button. IsUp is the test that each script is registered with, and Rate also uses it to see
 * its popup go.
 */
#include "drive/player/Script.h"
#include "engine/ui/UiButton.h"
#include "game/core/controls/CustomButton.h"
#include "game/core/controls/PopupMessage.h"
#include "game/core/screens/UIScreens.h"
#include "game/screens/rating/WidgetRateUs.h"

namespace {

template <class Popup>
bool IsUp() {
    const UIScreens* screens = UIScreens::Existing();
    const Ref<Popup> popup = screens ? screens->GetElement<Popup>() : nullptr;
    return popup && popup->IsRunning();
}

void Rate(Hand& hand) {
    const Ref<WidgetRateUs> popup = UIScreens::Instance().GetElement<WidgetRateUs>();
    hand.Wait(1.6f);
    // The popup may have gone during the wait, so the reference is tested only now.
    if (!popup) return;
    if (!hand.PlaysWell()) {
        // A poor player closes the popup, a good one taps the last star and then "Rate".
        hand.TapNode(popup->closeButton->Self(), 1);
    } else if (hand.TapNode(popup->stars.back()->Self(), 1)) {
        hand.TapButton("Rate", 1);
    }
    hand.WaitUntil([] { return !IsUp<WidgetRateUs>(); }, 4);
}

void AcknowledgeNoInternet(Hand& hand) {
    hand.TapNode(UIScreens::Instance().GetElement<PopupMessage>()->buttonOk->Self());
    hand.Wait(0.5f);
}

const PopupScript rate(IsUp<WidgetRateUs>, Rate);
const PopupScript noInternet(IsUp<PopupMessage>, AcknowledgeNoInternet, 1);

}  // namespace
