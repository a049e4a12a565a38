#include "game/screens/ads/AdsWraper.h"

#include "engine/platform/Application.h"
#include "game/core/SoftLink.h"
#include "game/core/controls/PopupMessage.h"
#include "game/core/level/Runtime.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Environment.h"
#include "game/screens/ads/AdsScreen.h"
#include "sdk/MoxKit.h"

namespace {

constexpr float CleanUpDelay = 1;

}  // namespace

void AdsWraper::TrackRewardedOffer(const std::string& place) {
    MoxKit::trackRewardedOffer(place, "", true);
}

bool AdsWraper::IsRewardedAvailable(const std::string& place) {
    return AdsScreen::Existing() ? isAvailableAds : MoxKit::isRewardedAvailable(place);
}

void AdsWraper::ShowRewarded(const std::string& place, std::function<void(bool)> onCloseCallback) {
    AdsScreen* standIn = AdsScreen::Existing();
    if (!standIn) return MoxKit::showRewarded(place, std::move(onCloseCallback));
    isAvailableAds = false;
    standIn->Show(place, [onCloseCallback](bool result) {
        onCloseCallback(result);
        isAvailableAds = true;
    });
}

void AdsWraper::OnCreate() {
    Application::OnFocus().Subscribe(this, [this](bool focused) { OnLeaveOrReturn(!focused); });
    Application::OnPause().Subscribe(this, [this](bool paused) { OnLeaveOrReturn(paused); });
}

void AdsWraper::OnLeaveOrReturn(bool hasLeft) {
    const Ref<PopupMessage> popup = UIScreens::Instance().GetElement<PopupMessage>();
    // A popup that has not faded in yet needs game time to do so, so a freeze of ours is always undone.
    if (popup && popup->IsRunning() && !hasFrozenTime) return;
    isPaused = hasLeft;
    Pause(isPaused);
}

void AdsWraper::Pause(bool parametr) {
    if (parametr) {
        // A scale other than the default was set elsewhere, or by the first of two leave events;
        // either way it is kept.
        if (Time::Scale() != Runtime::defaultTimeScale) return;
        Time::SetScale(0);
        hasFrozenTime = true;
        StartTask(WaitForRealTime(CleanUpDelay));
        return;
    }
    // Cleared even when the pause screen is up, which then keeps time at 0.
    const bool isOurFreeze = std::exchange(hasFrozenTime, false);
    if (Time::Scale() != 0) return;
    if (isOurFreeze && UIScreens::Instance().CurrentScreen() != TypeScreen::PAUSE_HUD) {
        Time::SetScale(Runtime::defaultTimeScale);
    }
    Environment::Instance().Prepare();
}

Task AdsWraper::WaitForRealTime(float delay) {
    SoftLink::UnloadAll();
    // Real time, because Pause has just set the game's time scale to 0.
    co_await WaitReal(delay);
    Resources::UnloadUnused();
}
