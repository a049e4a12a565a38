/*
 * Runs a menu move directly or hands it to an interstitial's callback. An advert is due when the
 * network is reachable, the kit has one for the place and the config switch equals 1.
 */
#include "game/screens/ads/MenuInterstitial.h"

#include "engine/platform/Device.h"
#include "game/screens/ads/MoxKitApp.h"
#include "sdk/MoxKit.h"

void AfterMenuInterstitial(Owner owner, Action move) {
    const std::string place = MoxKitApp::AD_INTERSTITIAL_BUTTON_CITY_AND_ROOM;
    const bool isDue = Device::IsNetworkReachable() && MoxKit::isInterstitialAvailable(place) &&
                       MoxKit::gameConfig().interstitialFoCityAndShop == 1;
    if (!isDue) return move();
    Log::Info("INTERST AVAILABLE!");
    MoxKit::showInterstitial(place, [owner, move] {
        if (owner.Alive()) move();
    });
}
