#include "drive/gallery/Gallery.h"
#include "engine/console/Console.h"
#include "sdk/MoxKit.h"

namespace {

/// The banner comes only when the game is set to show it, and then the start screen makes room for it.
void ShowBanner(Gallery& gallery) {
    gallery.NewGame(R"({"game_settings":{"disableAutoBanner":1}})").Wait(1);
    gallery.AddFrame("Banner");
}

/// Everything that is laid over the game from outside it.
void ShowServices(Gallery& gallery) {
    Driver& driver = gallery.NewGame();
    const auto show = [&](const char* label, const Action& open, const Action& close) {
        open();
        driver.Wait(1);
        gallery.AddFrame(label);
        close();
    };
    const auto goBack = [&] { driver.Press(Key::Escape); };

    gallery.BeginSheet("", 4, 400);
    show(
        "Advert", [] { MoxKit::showRewarded("gallery", {}); }, [&] { driver.Wait(3); });
    show(
        "Rate", [] { MoxKit::showRateAppPopup(true); }, goBack);
    show(
        "Support", [] { MoxKit::showSupport(""); }, goBack);
    show("Consent", MoxKit::revokeConsent, goBack);
    show("Promotion", MoxKit::showCrossPromo, MoxKit::hideCrossPromo);
    show(
        "Console", [] { Console::SetVisible(true); }, goBack);
    ShowBanner(gallery);
}

const GalleryGroup services("services", ShowServices);

}  // namespace
