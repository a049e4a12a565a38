/*
 * Builds the rating popup, which starts inactive. A card holds the logo, five stars, a hint and
 * the buttons, while the thanks hang on the popup beside the card and so do not depend on it.
 * WidgetRateUs gets all of these through its fields and runs the show from there.
 */
#include "content/core/MainScene.h"
#include "content/core/ui/Controls.h"
#include "content/screens/Parts.h"
#include "game/screens/rating/WidgetRateUs.h"

using namespace Ui;

namespace {

constexpr int StarCount = 5;

/// The popup scales its buttons itself.
CustomButton& Still(CustomButton& button) {
    button.noShowingAnimation = true;
    return button;
}

CustomButton& AddStar(AnyNode card, int index) {
    // The whole division centres an odd number of stars: with five, index 0 lies at -300, 2 at 0
    // and 4 at 300. An even number would sit off centre.
    UiImage& dark = Picture(card, At({150.f * float(index - StarCount / 2), -70}, 140), "star_empty");
    dark.Self().name = fmt::format("Star{}", index + 1);
    // The dark star carries the button, so it must catch the taps. The bright one is its child and
    // covers it.
    dark.raycastTarget = true;
    Picture(dark, Fill(), "star");
    auto& star = Still(dark.Self().Add<CustomButton>());
    star.reusable = true;
    return star;
}

Node& AddLogo(AnyNode card) {
    Node& logo = Group(card, "Logo", At({0, 210}, 300));
    // The rays come first, so that they lie behind the food.
    Rays(logo, Sized(460), UiColor::Gold, 20);
    Picture(logo, At({-56, 36}, 190), "orders/roll");
    Picture(logo, At({40, -36}, 240), "orders/nigiri");
    return logo;
}

Node& AddThanks(AnyNode popup) {
    Node& thanks = Group(popup, "Thanks", Sized(800));
    Rays(thanks, At({0, 100}, 900), UiColor::Gold, 30);
    Picture(thanks, At({0, 100}, 380), "smile_love");
    LocalTitle(thanks, At({0, -200}, {900, 170}), "rate_thanks", 130);
    return thanks;
}

}  // namespace

void AddRatePopup(MainScene& scene) {
    auto& popup = scene.AddElement<WidgetRateUs>(UiLayer::Popups, "WidgetRateUs");
    popup.Self().Add<CanvasGroup>();
    popup.Self().SetActive(false);
    // Far larger than the screen, so that it covers that while the popup is still small.
    Put(Shade(popup).Self(), Sized(40'000));

    UiImage& card = Panel(popup, Sized(880, 1000));
    // Moving or scaling this takes along whatever is on the card, but neither the shade nor the
    // thanks.
    popup.rewardPanelRT = card.Self();
    popup.logoRT = AddLogo(card);
    Localize(Ribbon(card, At(Anchor::Top, {0, -10}, {1020, 170}), ""), "rate_title");
    // The stars go in from left to right, so a star's index in the list is one less than the
    // rating it stands for.
    for (int i = 0; i < StarCount; ++i) popup.stars.push_back(AddStar(card, i));
    popup.logoTextRT = LocalLabel(card, At({0, -196}, {780, 70}), "rate_hint", 46, UiColor::SoftInk).Self();

    // Both rate buttons share this place, so the widget can put the green one where the muted one
    // was.
    const Place ratePlace = At(Anchor::Bottom, {0, 150}, {520, 170});
    popup.disableButton = Still(GameButton(card, "RateDisabled", ratePlace, Tone::Muted, "rate_button"));
    popup.activeButton = GameButton(card, "Rate", ratePlace, Tone::Green, "rate_button");
    popup.closeButton =
        Still(RoundButton<CustomButton>(card, "Close", At(Anchor::TopRight, {-24, -160}, 120), Tone::Red, "close"));
    popup.thanksImageRT = AddThanks(popup);
}
