/*
 * Builds the progress display from two elements that are both shown on GAME_PROGRESS: a screen
 * with the backdrop and buttons, and a widget with the medallion. The widget has one group for a
 * reward still in progress and one for an unlocked reward, plus a silhouette that fills from
 * below. The pictures and several texts are left blank here, and the two wordings for dishes and
 * gifts are only stored as keys.
 */
#include "content/progression/unlocks/ProgressScreen.h"

#include "content/core/MainScene.h"
#include "content/progression/FestiveBackdrop.h"
#include "content/screens/OfferWidget.h"
#include "game/progression/unlocks/ScreenProgress.h"
#include "game/progression/unlocks/WidgetMechanicProgress.h"

using namespace Ui;

namespace {

constexpr Place HeadingPlace = At({0, 470}, {900, 170});
constexpr Place FootPlace = At({0, -455}, {980, 150});
constexpr float MedallionSide = 720;
constexpr Place PicturePlace = Sized(576);

/// Keeps a picture as full as another.
class FillsWith : public Component {
public:
    // Must be set as soon as the component is added, because it is read in each late update
    // without a check.
    Ref<UiImage> picture;

private:
    // Runs after the ordinary updates, so the ring shows the same value as the picture within the
    // frame.
    void OnLateUpdate() override { Self().Require<UiImage>().SetFillAmount(picture->FillAmount()); }
};

/// Round the medallion, because the first few percent may not reach into a slim silhouette.
void AddProgressRing(Node& parent, UiImage& fillImage) {
    UiImage& ring = Picture(parent, Sized(MedallionSide), "progression/medallion-ring");
    ring.fillMethod = FillMethod::Clockwise;
    ring.Self().Add<FillsWith>().picture = fillImage;
}

void BuildButtons(ScreenProgress& screen) {
    // All three buttons share this place, so no more than one should be visible at a time.
    constexpr Place ButtonPlace = At(Anchor::Bottom, {0, 270}, MainButtonSize);
    screen.Self().Add<CanvasGroup>();
    FestiveBackdrop(screen, Tone::Teal.lip, Color::Hex(0x7FD6C8));
    screen.nextButton = GameButton(screen, "Next", ButtonPlace, Tone::Green, "progress_next");
    screen.collectButton = GameButton(screen, "Collect", ButtonPlace, Tone::Green, "progress_collect");
    screen.adsMediator = OfferButton(screen, "Offer", ButtonPlace, "progress_collect");
}

void BuildWidget(WidgetMechanicProgress& widget) {
    Node& content = Group(widget, "Content");
    widget.shyness = Picture(content, Sized(1400), "progression/sunburst").Box();
    widget.shyness->Self().Add<CanvasGroup>();
    Picture(content, Sized(MedallionSide), "progression/medallion");

    Node& locked = Group(content, "Heading");
    widget.progressTopTextParent = locked;
    widget.unlockTitleLabel = Localize(Ribbon(locked, HeadingPlace, "", Tone::Blue), "");
    widget.persentsText = Title(locked, FootPlace, "", 128);
    widget.unlockLocalizationTitileDish = "progress_title_dish";
    widget.unlockLocalizationTitileGift = "progress_title_gift";

    Node& unlocked = Group(content, "Unlocked");
    widget.openParent = unlocked;
    widget.unlockMessageLabel = Localize(Ribbon(unlocked, HeadingPlace, ""), "");
    widget.openedIngredientImage = Picture(unlocked, PicturePlace, SpritePtr());
    // A child of the content, so hiding the unlocked group does not hide it. It shares its place
    // with the percentage, so the two must not be shown together.
    widget.ingredientNameText = LocalTitle(content, FootPlace, "", 104, UiColor::Gold);
    widget.unlockLocalizationMessageDish = "progress_unlocked_dish";
    widget.unlockLocalizationMessageGift = "progress_unlocked_gift";

    Node& silhouette = Group(content, "Silhouette", PicturePlace);
    silhouette.Add<CanvasGroup>();
    widget.progressIngredientParent = silhouette;
    widget.backIngredientImage = Picture(silhouette, PicturePlace, SpritePtr());
    // Lies exactly over the back image and is revealed from the bottom: at 0.4 it covers the lower
    // 40 percent.
    widget.fillImage = Picture(silhouette, PicturePlace, SpritePtr());
    widget.fillImage->fillMethod = FillMethod::FromBottom;
    // Needs the fill image, so it comes last. The ring belongs to the locked group and disappears
    // together with the heading and the percentage.
    AddProgressRing(locked, *widget.fillImage);
}

}  // namespace

void AddProgressScreen(MainScene& scene) {
    BuildButtons(scene.AddElement<ScreenProgress>(UiLayer::Rewards, "ScreenProgress", {TypeScreen::GAME_PROGRESS}));
    BuildWidget(scene.AddElement<WidgetMechanicProgress>(UiLayer::Rewards, "WidgetMechanicProgress",
                                                         {TypeScreen::GAME_PROGRESS}));
}
