/*
 * Fills the bar's place with a new, activated bar and turns on the key stash for this screen; the
 * old children are destroyed first, so the new bar is not among them.
 */
#include "game/fish/FishHudScreen.h"

#include "game/progression/keys/KeyCollector.h"
#include "game/screens/hud/PhaseProgressBar.h"

PhaseProgressBar& FishHudScreen::ShowBarAndKeys(const Prefab<PhaseProgressBar>& prefab) {
    Node& place = ProgressBarTransform();
    DestroyChildren(place);
    PhaseProgressBar& bar = Instantiate(prefab, place.Position(), place.Rotation(), place);
    bar.Activate();
    KeyCollector::Instance().ActivateKeyStashOn(this);
    return bar;
}
