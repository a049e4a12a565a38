/*
 * Opens MoxKit's support on a click and, while _isAnimated is set, nudges the button as well.
 */
#include "game/screens/services/ShowSupportEvent.h"

#include "engine/ui/UiButton.h"
#include "game/screens/Motion.h"
#include "sdk/MoxKit.h"

void MoxUI::ShowSupportEvent::OnStart() {
    Self().Require<UiButton>().onClick.Subscribe(this, [this] { OnShowSupport(); });
}

void MoxUI::ShowSupportEvent::OnShowSupport() {
    MoxKit::showSupport("");
    if (_isAnimated) Motion::Nudge(this);
}
