/*
 * Builds the start screen's four large buttons and leaves a reference to each in the screen. A
 * shared template makes the face, the localised caption and the dish icon; then each button gets
 * what sets it apart, such as its frames, a second dish or the halves of a cut face. All hang
 * under one node with a looping scale clip, so whichever is visible swells with it.
 */
#include "content/core/ui/Controls.h"
#include "content/screens/Footer.h"
#include "content/screens/start/OrderDishIcon.h"
#include "content/screens/start/StartButtonFrames.h"
#include "content/screens/start/StartParts.h"
#include "engine/animation/ClipPlayer.h"
#include "game/screens/start/FlipBookButtons.h"
#include "game/screens/start/ScreenStartGame.h"
#include "game/screens/start/SliceButton.h"

using namespace Ui;

namespace {

/// From the middle of a picture to that of the button's face in it.
constexpr float FaceY = -37;

template <class Button>
Button& AddStartButton(AnyNode parent, const std::string& key, std::string_view dish) {
    UiImage& face = Picture(parent, At({}, StartButtonFrames::Size), StartButtonFrames::Plain());
    face.Self().name = "Start";
    // The button component sits on this same picture, so the picture itself has to take the taps.
    face.raycastTarget = true;
    auto& button = face.Self().Add<Button>();

    Node& caption = Group(face, "Caption", At({0, FaceY}, {520, 150}));
    Localize(Caption(caption, At({76, 0}, {340, 130}), "", 92, Tone::Green), key);
    UiImage& plate = Patch(caption, At({-172, 0}, 136), UiColor::Cream);
    Picture(plate, Sized(116), dish).Self().name = "Icon";
    button.caption = caption;
    return button;
}

// Keeps the sprite now on the icon as the usual dish, so it must run after AddStartButton has set
// that picture.
void AddOtherDish(StartLevelButton& button, LevelData::LevelOrderType order, std::string_view dish) {
    UiImage& picture = IconOf(button);
    auto& icon = picture.Self().Add<OrderDishIcon>();
    icon.usualDish = picture.sprite;
    icon.otherOrder = order;
    icon.otherDish = IconSprite(dish);
}

RectTransform& AddHalf(SliceButton& button, FillMethod side, float share) {
    UiImage& half = Picture(button, At({}, StartButtonFrames::Size), StartButtonFrames::Plain());
    half.fillMethod = side;
    half.SetFillAmount(share);
    return half.Box();
}

SliceButton& AddSliceButton(AnyNode parent) {
    // The share of the picture that lies below the middle of the face. Were the picture 370 tall,
    // it would be 0.5 - 37 / 370 = 0.4: the bottom half fills 0.4, the top half 0.6, and they meet
    // at the cut with no gap or overlap.
    constexpr float CutHeight = 0.5f + FaceY / StartButtonFrames::Size.y;
    auto& button = AddStartButton<SliceButton>(parent, "start_slice", "orders/sashimi");
    AddOtherDish(button, LevelData::LevelOrderType::Salat, "orders/salad");
    button.bottomImage = AddHalf(button, FillMethod::FromBottom, CutHeight);
    button.topImage = AddHalf(button, FillMethod::FromTop, 1 - CutHeight);
    button.fxBoubles = Picture(button, At({0, FaceY}, {700, 320}), "screens/droplets").Self();
    button.fxLine = Picture(button, At({0, FaceY}, {800, 60}), "screens/slash");
    // Covers 0.8 of the way in the first 8% of the time, then eases through the rest.
    button.animCurve = {{0, 0}, {0.08, 0.8}, {1, 1}};
    return button;
}

}  // namespace

void AddStartButtons(ScreenStartGame& screen) {
    Node& parent = Group(screen, "StartButtons", At(Anchor::Bottom, {0, 200}, 0));
    screen.startButtonsParent = parent;
    Node& holder = Group(Group(parent, "Footer", At(Footer(0, 0), 0)), "Breathing", Sized(0));
    // The first and last keys are equal, so the loop starts again without a jump.
    ClipPlayer::AddTo(holder, AnimationClip("Breathe", 1.6f).Grow("", {{0, 1}, {0.8, 1.035}, {1.6, 1}}).Loop());

    auto& roll = AddStartButton<RollButton>(holder, "start_roll", "orders/roll");
    roll.buttonAnimation = StartButtonFrames::Roll();
    screen.rollButton = roll;

    auto& wok = AddStartButton<WokButton>(holder, "start_noodles", "orders/noodles");
    AddOtherDish(wok, LevelData::LevelOrderType::Soup, "orders/soup");
    wok.buttonAnimation = StartButtonFrames::Wok();
    screen.noodlesButton = wok;

    // Shifted by minus RestX, so that a button at x = RestX inside it stands in the middle of the
    // holder.
    Node& squeezeOrigin = Group(holder, "SqueezeOrigin", At({-SqueezeButton::RestX, 0}, 0));
    auto& squeeze = AddStartButton<SqueezeButton>(squeezeOrigin, "start_nigiri", "orders/nigiri");
    squeeze.buttonAnimation = StartButtonFrames::Squeeze();
    screen.nigiriButton = squeeze;

    screen.sliceButton = AddSliceButton(holder);
}
