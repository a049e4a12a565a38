/*
 * Builds the interface of the topping phases: the rate bar and the boost label as templates, and
 * the pour and plate screens as elements of the main scene. The screens start inactive and the
 * parts that come and go start hidden, disabled or at scale zero, while the game classes get
 * references to drive them. Animation clips find their targets by node name, so names such as
 * "Hand" must match between node and clip. Later siblings lie over earlier ones, and several
 * builders rely on that order.
 */
#include "content/toppings/ToppingScreens.h"

#include "content/core/MainScene.h"
#include "content/screens/Footer.h"
#include "content/screens/OfferWidget.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/toppings/plates/PlateRewardBoostDisplay.h"
#include "game/toppings/plates/ScreenPlateSwitch.h"
#include "game/toppings/pour/ScreenPour.h"
#include "game/toppings/pour/WidgetDecoratingRate.h"

using namespace Ui;

namespace {

constexpr Vec2 BarSize{720, 72};
constexpr Place BarPlace = At(Anchor::Top, {-20, -250}, BarSize);
constexpr Place TapHintPlace = At({0, 170}, {820, 130});
/// Built when the screen is, once the banner setting is known.
Place NextPlace() {
    return At(Anchor::Bottom, Footer(0, 108), {500, 156});
}

/// A smile on the bar at a share of its length, under a disc that dims it.
void AddSmile(Node& bar, float share, std::string_view face, Ref<Node>& smile, Ref<UiImage>& damper) {
    // The length is shortened by 24 so that the last smile stays near the end of the bar. With 720
    // the shares 1/3, 2/3 and 1 give x = -116, 116 and 348.
    smile = Group(bar, "Smile", At({(share - 0.5f) * (BarSize.x - 24), 0}, 124));
    Patch(smile, Fill(), UiColor::Cream);
    Picture(smile, Fill(6), face);
    // Added after the face and with the same inset, so it covers the face exactly.
    damper = Patch(smile, Fill(6), Tone::Muted.lip.WithAlpha(0.55f));
}

void BuildBar(Node& root) {
    auto& bar = Put(root, BarPlace).Add<DecorateProgressBar>();
    Node& body = Group(root, "Body");
    bar.parentTransform = body;
    // At x = 360 - 12 = 348, the same point as the smile at share 1, and added before the bar and
    // the smiles so that the rays lie behind them.
    bar.finalSmile = Rays(body, At({BarSize.x / 2 - 12, 0}, 280), UiColor::Gold, 40).Self();
    bar.finalSmile->SetActive(false);

    bar.blueFillImage = Bar(body, Sized(BarSize.x, BarSize.y), Tone::Blue);
    // A copy under the same parent, so the green fill lies right over the blue one with the same
    // size. It needs its own sprite, made for the height of the bar.
    bar.greenFillImage = Instantiate(*bar.blueFillImage, bar.blueFillImage->Self().Parent());
    bar.greenFillImage->sprite = UiSkin::BarFill(Tone::Green, RectTransform::Of(*bar.greenFillImage).Size().y);

    AddSmile(body, 1.f / 3, "smile", bar.defaultSmile, bar.defaultSmileDamper);
    AddSmile(body, 2.f / 3, "smile_happy", bar.happySmile, bar.happySmileDamper);
    AddSmile(body, 1, "smile_star", bar.specialSmile, bar.specialSmileDamper);
}

/// Like the spinner, the label is read along its root's x.
void BuildBoostLabel(Node& root) {
    constexpr float Width = 6.4f;
    constexpr Vec2 Size{460, 170};
    auto& label = root.Add<PlateRewardBoostDisplay>();
    Node& board = WorldBoard(root.AddChild("Face", {}, {0, -90, 0}), "Board", {}, Size, Width);
    // Lets taps through to what is behind the label.
    Panel(board, Fill(), Tone::Purple).raycastTarget = false;
    Picture(board, At({-150, 8}, 110), "coins");
    label._textField = Title(board, At({48, 8}, {290, 130}), "", 92, UiColor::Gold);
    label._video = Picture(board, At({215, 75}, 110), "advert").Self();

    // One board unit is 6.4 / 460 of a world unit, so 75 and 215 become 1.04 and 2.99: the spot of
    // the advert picture above. The x is divided by that scale first, so that it ends up as 0.1,
    // just in front of the board.
    label._load = root.AddChild("Spinner", Vec3{0.1f * Size.x / Width, 75, 215} * (Width / Size.x));
    Picture(WorldBoard(label._load->AddChild("Face", {}, {0, 180, 0}), "Board", {}, {100, 100}, 1.3f), Fill(),
            "screens/spinner");
}

void AddPourScreen(MainScene& scene) {
    auto& screen = scene.AddElement<ScreenPour>(UiLayer::Play, "ScreenPour", {TypeScreen::POUR_HUD});
    screen.salatAnchor = Group(screen, "SalatAnchor", At(Anchor::Top, {0, -250}, {560, 100}));
    screen.holdtoPour = Picture(screen, At(Anchor::BottomLeft, Footer(150, 150), {190, 112}), "toppings/drag_loop");
    screen.finger = Group(screen.holdtoPour, "Finger");
    PointingHand(screen.finger).Self().SetLocalScale(0.55f).name = "Hand";
    const auto loop = [](float seconds) {
        // A lying figure of eight. In 2.4 seconds the angles run through 360 and 720 degrees, so
        // the loop closes without a jump; another clip length needs other factors.
        return Vec3{62 * Math::SinDeg(seconds * 150), 26 * Math::SinDeg(seconds * 300), 0};
    };
    Animator::AddTo(*screen.finger, AnimationClip("Drag", 2.4f).Loop().Move("Hand", loop));

    screen.nextButton = GameButton(screen, "Next", NextPlace(), Tone::Green, "toppings_next");
    screen.nextButton->noShowingAnimation = true;
    // At scale zero the button can't be seen until something scales it up.
    screen.nextButton->Self().SetLocalScale(0);
    screen.Self().SetActive(false);
}

void AddTapHint(ScreenPlateSwitch& screen) {
    screen.holdtoPour = DarkPill(screen, TapHintPlace);
    // The pill hangs over the tap catcher, so it must let taps through, or a tap on the hint would
    // not reach the catcher.
    screen.holdtoPour->Self().Add<CanvasGroup>().blocksRaycasts = false;
    LocalTitle(screen.holdtoPour, Fill(16), "tutorial_tap_to_switch_plate", 56);
    screen.finger = Group(screen.holdtoPour, "Finger", At({230, -300}, 100));
    PointingHand(screen.finger).Self().name = "Hand";
    // The hand shrinks to 0.82, is back at full size after 0.55 seconds and rests until 0.9. The
    // animator starts disabled.
    Animator::AddTo(screen.holdtoPour->Self(),
                    AnimationClip("Tap", 0.9f).Loop().Grow("Hand", {{0, 1}, {0.3, 0.82}, {0.55, 1}}))
        .SetEnabled(false);

    screen._holdTutorial = Group(screen, "HoldHint", TapHintPlace).Add<CanvasGroup>();
    LocalTitle(screen._holdTutorial, Fill(), "tutorial_choose_plate", 56);
    screen._holdTutorial->Self().SetActive(false);
}

void AddPlateScreen(MainScene& scene) {
    auto& screen = scene.AddElement<ScreenPlateSwitch>(UiLayer::Play, "ScreenPlateSwitch");
    // First among the children, so the buttons added later lie over it and get their own taps.
    HitArea(screen, "TapCatcher");
    AddTapHint(screen);

    const Place next = NextPlace();
    const Place face = Sized(next.sizeDelta.x, next.sizeDelta.y);
    // A bare button without a look of its own: the two faces below fill its size, and the screen
    // holds both to switch between them.
    screen.nextButton = Group(screen, "Next", next).Add<CustomButton>();
    screen.nextButton->noShowingAnimation = true;
    screen._activeButton = ButtonFace(screen.nextButton, "Active", face, Tone::Green, "toppings_next");
    screen._inactiveButton = ButtonFace(screen.nextButton, "Inactive", face, Tone::Muted, "toppings_next");
    for (const Ref<Node>& look : {screen._activeButton, screen._inactiveButton})
        Localize(TextOf(look), "toppings_next");
    // Takes the same place as the Next button, so the two are meant to be shown in turn.
    screen.adsMediator = OfferButton(screen, "PlateOffer", NextPlace(), "toppings_take_plate");
    screen.Self().SetActive(false);
}

}  // namespace

void RegisterToppingWidgets() {
    Resources::RegisterTemplate("Toppings/RateBar", BuildBar);
    Resources::RegisterTemplate("Toppings/BoostLabel", BuildBoostLabel);
}

void AddToppingScreens(MainScene& scene) {
    AddPourScreen(scene);
    // Stores just the path; the bar comes from the template that RegisterToppingWidgets registers
    // under this name.
    scene.AddElement<WidgetDecoratingRate>(UiLayer::Play, "WidgetDecoratingRate").decorateProgressBarPrefab =
        "Toppings/RateBar";
    AddPlateScreen(scene);
}
