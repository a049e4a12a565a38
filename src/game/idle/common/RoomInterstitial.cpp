#include "game/idle/common/RoomInterstitial.h"

#include "engine/platform/Device.h"
#include "game/idle/common/IdleSave.h"
#include "sdk/MoxKit.h"

void AfterRoomInterstitial(Owner owner, Action move) {
    const std::string place = "ad_interstitial_button_city_and_room";
    const bool isDue = Device::IsNetworkReachable() && MoxKit::isInterstitialAvailable(place) &&
                       MoxKit::gameConfig().interstitialFoCityAndShop == 1 &&
                       IdleSave::Tutorials().isShowedIdleStartScreenFocus;
    if (!isDue) return move();
    Log::Info("INTERST AVAILABLE!");
    MoxKit::showInterstitial(place, [owner, move] {
        if (owner.Alive()) move();
    });
}
