/*
 * Acts on a click at once, or from the callback of an advert.
 */
#include "game/core/controls/NextButton.h"

#include "engine/platform/Device.h"
#include "sdk/MoxKit.h"

void NextButton::OnPointerClick(const PointerEvent&) {
    // Cleared at once, whatever reusable says, so a second click cannot ask for another advert.
    if (!std::exchange(isClickable, false)) return;
    const std::string place = "ad_interstitial_button_next";
    const bool showsAdvert = Device::IsNetworkReachable() && MoxKit::isInterstitialAvailable(place) &&
                             MoxKit::gameConfig().interstitialForButtons == 1;
    if (!showsAdvert) return ActAndLock();

    Log::Info("INTERST AVAILABLE!");
    MoxKit::showInterstitial(place, [button = Ref(this)] {
        // Skipped if the button is gone by then.
        if (button) button->ActAndLock();
    });
}
