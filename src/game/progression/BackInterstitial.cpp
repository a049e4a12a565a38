/*
 * Runs `leave` at once unless the network, an available interstitial and the config switch all
 * allow an advert, in which case `leave` waits for the advert's callback.
 */
#include "game/progression/BackInterstitial.h"

#include "engine/platform/Device.h"
#include "game/screens/ads/MoxKitApp.h"
#include "sdk/MoxKit.h"

void AfterBackInterstitial(Owner owner, Action leave) {
    const std::string place = MoxKitApp::AD_INTERSTITIAL_BUTTON_CITY_AND_ROOM;
    const bool isDue = Device::IsNetworkReachable() && MoxKit::isInterstitialAvailable(place) &&
                       MoxKit::gameConfig().interstitialFoCityAndShop == 1;
    if (!isDue) return leave();
    Log::Info("INTERST AVAILABLE!");
    MoxKit::showInterstitial(place, [owner, leave] {
        // The owner may have been destroyed in the meantime, and then `leave` must not run.
        if (owner.Alive()) leave();
    });
}
