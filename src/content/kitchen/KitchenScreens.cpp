/*
 * Puts the noodle screen, its Next button and four tutorial hints into the scene. Each hint pairs
 * a text with a pointing hand, and one looping clip moves the hand to show the gesture. The clips
 * know the hand by its name and move it about its own origin, so they do not depend on where a
 * hint stands.
 */
#include "content/kitchen/KitchenScreens.h"

#include "content/core/MainScene.h"
#include "content/core/ui/Controls.h"
#include "content/screens/Footer.h"
#include "engine/animation/Animator.h"
#include "game/kitchen/box/WidgetTutorialWokOpen.h"
#include "game/kitchen/grating/WidgetTutorialRubbing.h"
#include "game/kitchen/noodles/ScreenNoodlesGameplay.h"
#include "game/kitchen/noodles/WidgetNoodlesButton.h"
#include "game/kitchen/noodles/WidgetTutorialNoodles.h"
#include "game/kitchen/soup/WidgetTutorialSoup.h"

using namespace Ui;

namespace {

constexpr float Pressed = 0.84f;

AnimationClip Hold() {
    return AnimationClip("Hold", 1.8f).Loop().Grow("Hand", {{0.2, 1}, {0.4, Pressed}, {1.5, Pressed}, {1.7, 1}});
}

AnimationClip HoldAndSteer() {
    // Steering starts at 0.45, once the press is complete, and is back in the middle at 1.55,
    // before the hand has its full size again.
    return Hold().Move("Hand", {{0.45, {}}, {0.8, {-70, 0, 0}}, {1.25, {70, 0, 0}}, {1.55, {}}});
}

AnimationClip SwipeUp() {
    // The hand has no size at either end of the loop, which hides its jump from 260 back to -220.
    return AnimationClip("Swipe", 1.3f)
        .Loop()
        .Grow("Hand", {{0, 0}, {0.15, 1}, {0.3, Pressed}, {0.9, Pressed}, {1, 1}, {1.2, 0}})
        .Move("Hand", {{0.3, {0, -220, 0}}, {0.9, {0, 260, 0}}});
}

AnimationClip Strokes() {
    return AnimationClip("Strokes", 1).Loop().Move("Hand", {{0, {0, 150, 0}}, {0.55, {0, -150, 0}}, {1, {0, 150, 0}}});
}

/// Places are from the middle of the screen.
template <class Hint>
void AddHint(MainScene& scene, std::string name, const AnimationClip& gesture, Vec2 hand, const char* key,
             float textY) {
    auto& hint = scene.AddElement<Hint>(UiLayer::Tutorial, std::move(name));
    Node& body = Group(hint, "Body");
    auto& group = body.Add<CanvasGroup>();
    // Without this the hint would catch the very touches that it shows the player how to make.
    group.blocksRaycasts = false;
    hint._canvasGroups = {group};
    LocalTitle(body, At({0, textY}, {960, 120}), key, 76);
    // The Gesture node holds the place on the screen and leaves Hand's own position to the clip.
    // The name must match the one in the clips.
    PointingHand(Group(body, "Gesture", At(hand, 10))).Self().name = "Hand";
    Animator::AddTo(body, gesture);
}

void AddNoodleScreen(MainScene& scene) {
    auto& screen = scene.AddElement<ScreenNoodlesGameplay>(UiLayer::Play, "ScreenNoodlesGameplay");
    screen._progressBarTransform = Group(screen, "QualityBar", At(Anchor::Top, {0, -250}, {560, 100}));
    screen.SetKeysTargetTransform(
        RectTransform::Of(Group(screen, "Keys", At(Anchor::TopRight, {-190, -240}, {330, 110}))));

    auto& widget = scene.AddElement<WidgetNoodlesButton>(UiLayer::Hud, "WidgetNoodlesButton");
    CustomButton& next =
        GameButton(widget, "Next", At(Anchor::Bottom, Footer(0, 118), {500, 160}), Tone::Green, "noodles_next");
    next.noShowingAnimation = true;
    // With no size the button is out of sight until its scale is raised.
    next.Self().SetLocalScale(0);
    widget.nextButton = next;
}

}  // namespace

void Kitchen::AddScreens(MainScene& scene) {
    AddNoodleScreen(scene);
    AddHint<WidgetTutorialNoodles>(scene, "WidgetTutorialNoodles", HoldAndSteer(), {270, 20}, "hint_noodles", -360);
    AddHint<WidgetTutorialWokOpen>(scene, "WidgetTutorialWokOpen", SwipeUp(), {60, -200}, "hint_box", 600);
    AddHint<WidgetTutorialSoup>(scene, "WidgetTutorialSoup", Hold(), {270, -20}, "hint_soup", 700);
    AddHint<WidgetTutorialRubbing>(scene, "WidgetTutorialRubbing", Strokes(), {300, 230}, "hint_grating", 830);
}
