/*
 * Withdraws consent through MoxKit on a click, and sets the button's visibility from
 * consentApplies, asked at the start and again at each SettingsEnabled call.
 */
#include "game/screens/services/GdprButton.h"

#include "engine/ui/UiButton.h"
#include "game/screens/Motion.h"
#include "sdk/MoxKit.h"

void GdprButton::OnStart() {
    Self().Require<UiButton>().onClick.Subscribe(this, [this] { OnClick(); });
    Self().SetActive(MoxKit::consentApplies());
}

void GdprButton::OnClick() {
    MoxKit::revokeConsent();
    Motion::Nudge(this);
}

void GdprButton::SettingsEnabled(bool) {
    Self().SetActive(MoxKit::consentApplies());
}
