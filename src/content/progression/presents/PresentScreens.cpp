/*
 * Composes the screens that hand over a present. BuildPresentScreen lays the common ground,
 * BuildGiftBoxScreen adds the two ways to open a box, and the Add functions put the finished
 * screens on the Rewards layer. The common part has to come first, because it creates the backdrop
 * that the rest lies on. Several buttons share one place, so the game code has to show one at a
 * time.
 */
#include "content/progression/presents/PresentScreens.h"

#include "content/core/MainScene.h"
#include "content/progression/FestiveBackdrop.h"
#include "content/screens/Footer.h"
#include "content/screens/OfferWidget.h"
#include "game/progression/presents/LeagueCompletePresent.h"
#include "game/progression/presents/ScreenGiveItem.h"
#include "game/progression/presents/ScreenPresent.h"
#include "game/progression/presents/ScreenRewardItem.h"

using namespace Ui;

namespace {

/// Built when the screen is, once the banner setting is known.
Place ButtonPlace() {
    return At(Anchor::Bottom, Footer(0, 320), MainButtonSize);
}

// Stands 170 lower than ButtonPlace, which leaves room for the decline link under the main button.
Place DeclinePlace() {
    return At(Anchor::Bottom, Footer(0, 150), {460, 110});
}

void BuildGiftBoxScreen(GiftBoxScreen& screen, const std::string& titleKey, Tone tone) {
    BuildPresentScreen(screen, titleKey, tone);
    // The free button and the offer carry the same text and occupy the same place, which "Take"
    // from the common part uses too.
    screen.openPresentButton = GameButton(screen, "Open", ButtonPlace(), Tone::Green, "present_open");
    screen.adsMediator = OfferButton(screen, "Offer", ButtonPlace(), "present_open");
}

/// No screen type shows it until it is composed into one.
void AddRewardItemScreen(MainScene& scene) {
    auto& screen = scene.AddElement<ScreenRewardItem>(UiLayer::Rewards, "ScreenRewardItem");
    BuildPresentScreen(screen, "present_reward_title", Tone::Pink);
    // Fully transparent and without a sprite, so it covers the screen unseen until it is given a
    // picture and an alpha.
    screen.rawImage = Picture(screen, Fill(), SpritePtr(), Color::White.WithAlpha(0));
    screen.adsMediator = OfferButton(screen, "Offer", ButtonPlace(), "present_get");
    // The same button under a second reference, not another one: a listener added through either
    // is on the offer's button.
    screen.rewardButton = screen.adsMediator->takeOffer;
    screen.dismissButton = GameLink(screen, "NoThanks", DeclinePlace(), "offer_decline");
}

}  // namespace

void BuildPresentScreen(PresentScreen& screen, const std::string& titleKey, Tone tone) {
    // The lower colour is the tone's face drawn a quarter of the way towards cream.
    screen.background = FestiveBackdrop(screen, tone.lip, Color::Lerp(tone.face, UiColor::Cream, 0.25f));
    screen.lightImage = Picture(screen, Sized(1400), "progression/sunburst");
    screen.topText = LocalTitle(screen, At({0, 640}, {980, 170}), titleKey, 112).Label();
    // Only 20 above the title and just as large, so the name and the title overlap if both are
    // shown. It starts empty, like the type line below it.
    screen._presentName = LocalTitle(screen, At({0, 660}, {980, 170}), "", 112, UiColor::Gold);
    screen._presentTypeTitle = LocalTitle(screen, At({0, 535}, {900, 90}), "", 60);
    screen.takePresentButton = GameButton(screen, "Take", ButtonPlace(), Tone::Green, "present_take");
}

void AddPresentScreens(MainScene& scene) {
    auto& present = scene.AddElement<ScreenPresent>(UiLayer::Rewards, "ScreenPresent", {TypeScreen::PRESENT_HUD});
    BuildGiftBoxScreen(present, "present_title", Tone::Teal);
    present.noThxButton = GameLink(present, "NoThanks", DeclinePlace(), "offer_decline");

    // Built from the common part alone, with no box to open, and given no screen type.
    BuildPresentScreen(scene.AddElement<ScreenGiveItem>(UiLayer::Rewards, "ScreenGiveItem"), "present_bought_title",
                       Tone::Teal);
    AddRewardItemScreen(scene);
}

// Returns the screen because AddLeagueScreen needs it for the popup, so this has to be called
// first.
LeagueCompletePresent& AddLeaguePresentScreen(MainScene& scene) {
    auto& screen = scene.AddElement<LeagueCompletePresent>(UiLayer::Rewards, "LeagueCompletePresent");
    BuildGiftBoxScreen(screen, "present_league_title", Tone::Purple);
    return screen;
}
