/*
 * Polls the network every ten seconds while enabled, and shows or hides the popup to match. Check
 * compares the network with the popup's own active state, so it acts only when the two disagree.
 * OnDisable ends both the polling and the subscription to the OK button.
 */
#include "game/screens/services/ConnectionCheker.h"

#include "engine/platform/Device.h"
#include "engine/ui/UiButton.h"
#include "game/core/controls/PopupMessage.h"
#include "game/core/screens/UIScreens.h"
#include "sdk/MoxKit.h"

namespace {

constexpr float CheckSeconds = 10;

}  // namespace

void ConnectionCheker::OnEnable() {
    // A zero in the config switches the node off before anything is subscribed or started, so
    // popupMessage can still be null in OnDisable.
    if (MoxKit::gameConfig().widgetInternetConnection == 0) return Self().SetActive(false);
    popupMessage = UIScreens::Instance().GetElement<PopupMessage>();
    popupMessage->buttonOk->onClick.Subscribe(this, [this] { OkButton(); });
    checking = StartTask(CheckInternet());
}

void ConnectionCheker::OnDisable() {
    checking.Stop();
    if (popupMessage && popupMessage->buttonOk) popupMessage->buttonOk->onClick.Clear();
}

Task ConnectionCheker::CheckInternet() {
    for (;;) {
        // Comes before the wait, so that a missing network is noticed on enabling and not ten
        // seconds later.
        Check();
        co_await Wait(CheckSeconds);
    }
}

void ConnectionCheker::Check() {
    const bool isReachable = Device::IsNetworkReachable();
    const bool isShown = popupMessage->Self().ActiveSelf();
    if (isReachable && isShown) HideWidget();
    if (!isReachable && !isShown) popupMessage->Show(KEY_MESSAGE_NO_INTERNET_CONNECTION);
}

void ConnectionCheker::HideWidget() {
    popupMessage->HideWidget(true);
}

void ConnectionCheker::OkButton() {
    if (Device::IsNetworkReachable()) HideWidget();
}
