/*
 * Registers a template that builds a canvas with an AdsScreen on it and hands that component the
 * nodes it works with: the group, the rays, the title and the close button.
 */
#include "content/core/ui/Controls.h"
#include "content/screens/Parts.h"
#include "game/screens/ads/AdsScreen.h"

using namespace Ui;

namespace {

constexpr int AboveTheGame = 50;

/// A canvas of its own, which takes hits while the game's is locked.
void BuildStandInAdvert(Node& root) {
    Canvas& canvas = Canvas::Create(root, "Canvas", AboveTheGame);
    auto& advert = Group(canvas, "AdsScreen").Add<AdsScreen>();
    advert.group = advert.Self().Add<CanvasGroup>();
    Shade(advert, 0.95f);
    LocalTitle(advert, At({0, 420}, {900, 160}), "advert_stand_in", 120);
    advert.process = Rays(advert, Sized(640), UiColor::Gold, 60).Self();
    Picture(advert, Sized(260), "advert");
    // Starts empty; the fixed, localized words are in the heading above the picture.
    advert.title = Title(advert, At({0, -420}, {980, 100}), "", 54);
    advert.close = RoundButton(advert, "Close", At(Anchor::TopRight, {-96, -96}, 120), Tone::Red, "close");
}

}  // namespace

void RegisterStandInAdvert() {
    Resources::RegisterTemplate("Screens/StandInAdvert", BuildStandInAdvert);
}
