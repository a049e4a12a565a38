/*
 * Decides whether an advert can be shown, then hands it to the card code or answers the caller
 * with a refusal. Requests are recorded before that decision, so refused ones count too. The
 * banner and the promo tile each have a handle, and an empty handle means that the view is not up.
 */
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "sdk/Analytics.h"
#include "sdk/Host.h"
#include "sdk/MoxKit.h"
#include "sdk/cards/Card.h"
#include "sdk/cards/Cards.h"

namespace MoxKit {
namespace {

constexpr float RewardedSeconds = 3, InterstitialSeconds = 2;

Ref<Node>& banner = RunStatic<Ref<Node>>();
Ref<Node>& promoTile = RunStatic<Ref<Node>>();

bool IsOffered(int setting) {
    // Before `init` nothing is offered, whatever the setting; a value other than 1 counts as off.
    return isInitialized() && setting == 1 && Device::IsNetworkReachable();
}

void ShowOrDecline(bool available, float seconds, bool rewarded, Cards::Answer onClose) {
    if (available && !IsCardShown()) {
        Cards::ShowAdvert(seconds, rewarded, std::move(onClose));
    } else if (onClose) {
        // The refusal waits for the next step, so the callback does not run inside the caller's
        // own show call.
        Application::RunNextStep([onClose] { onClose(false); });
    }
}

/// The game repeats these calls freely, so only a change is recorded.
void ShowOnce(Ref<Node>& view, Node& (*create)(), const char* event) {
    if (view) return;
    Record(event);
    view = create();
}

void HideOnce(Ref<Node>& view, const char* event) {
    if (!view) return;
    Record(event);
    // The handle is emptied first, so it no longer names the view while that is being destroyed.
    Destroy(std::exchange(view, nullptr));
}

}  // namespace

bool IsCardShown() {
    return bool(Card::Shown());
}

bool isInterstitialAvailable(const std::string&, bool) {
    return IsOffered(sdkSettings().interstitials);
}

void showInterstitial(const std::string& place, std::function<void()> onClose) {
    Record("showInterstitial", {place});
    // This wrapper is never empty, so the check for a missing callback has to sit inside it.
    ShowOrDecline(isInterstitialAvailable(place), InterstitialSeconds, false, [onClose](bool) {
        if (onClose) onClose();
    });
}

bool isRewardedAvailable(const std::string&) {
    return IsOffered(sdkSettings().rewarded);
}

void showRewarded(const std::string& place, std::function<void(bool)> onClose) {
    Record("showRewarded", {place});
    ShowOrDecline(isRewardedAvailable(place), RewardedSeconds, true, std::move(onClose));
}

void showBanner() {
    ShowOnce(banner, Cards::CreateBanner, "showBanner");
}

void hideBanner() {
    HideOnce(banner, "hideBanner");
}

void showCrossPromo() {
    ShowOnce(promoTile, Cards::CreatePromoTile, "showCrossPromo");
}

void hideCrossPromo() {
    HideOnce(promoTile, "hideCrossPromo");
}

}  // namespace MoxKit
