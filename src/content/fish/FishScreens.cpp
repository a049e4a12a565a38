/*
 * Builds the play screens and tutorial overlays of the fish mini-games and wires their nodes into
 * the screen components. AddFishScreens puts the three play screens on one layer and the two
 * tutorials on another. The play screens share AddHudPlaces and the tutorials share AddHint, whose
 * child names are looked up again as strings, so a name and its users must change together.
 */
#include "content/fish/FishScreens.h"

#include "content/core/MainScene.h"
#include "content/core/ui/Controls.h"
#include "content/screens/Footer.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/fish/cleaning/ScreenFishCleaning.h"
#include "game/fish/cleaning/WidgetTutorialFishCutting.h"
#include "game/fish/nigiri/ScreenNigiriTutorials.h"

using namespace Ui;

namespace {

constexpr Place BarPlace = At(Anchor::Top, {0, -250}, {560, 100});
constexpr Place KeysPlace = At(Anchor::Top, {0, -370}, {330, 110});

// AddCleaningScreen reads _progressBarTransform back, so it has to call this first.
void AddHudPlaces(FishHudScreen& screen) {
    screen._progressBarTransform = Group(screen, "QualityBar", BarPlace);
    screen.SetKeysTargetTransform(RectTransform::Of(Group(screen, "Keys", KeysPlace)));
}

void AddCleaningScreen(MainScene& scene) {
    auto& screen =
        scene.AddElement<ScreenFishCleaning>(UiLayer::Play, "ScreenFishCleaning", {TypeScreen::FISH_CLEANING});
    AddHudPlaces(screen);
    screen.progressBar = screen._progressBarTransform;
    screen.progressBarFill = Bar(screen, BarPlace);
    // Switching off the parent hides the fill along with it, so this bar starts unseen.
    screen.progressBarFill->Self().Parent()->SetActive(false);
}

/// A caption at the bottom of the screen, with a hand named "Finger" on a ring named "Circle" above it.
CanvasGroup& AddHint(AnyNode screen, std::string name, const std::string& key) {
    Node& hint = Group(screen, std::move(name));
    LocalTitle(hint, At(Anchor::Bottom, Footer(0, 150), {960, 130}), key);
    Node& touch = Group(hint, "Touch", At(Anchor::Bottom, Footer(200, 470), 200));
    Picture(touch, Sized(190), "ring").Self().name = "Circle";
    PointingHand(touch).Self().name = "Finger";
    auto& group = hint.Add<CanvasGroup>();
    // Touches pass through the hint to the game beneath; otherwise it could catch the very tap
    // that it asks for.
    group.blocksRaycasts = false;
    return group;
}

void AddCuttingTutorial(MainScene& scene) {
    auto& widget = scene.AddElement<WidgetTutorialFishCutting>(UiLayer::Tutorial, "WidgetTutorialFishCutting");
    CanvasGroup& hint = AddHint(widget, "Tap", "tutorial_tap_to_fillet");
    widget._canvasGroups = {hint};
    widget._touchOnFinger = hint.Self().Find("Touch");
}

void AddNigiriTutorials(MainScene& scene) {
    auto& screen = scene.AddElement<ScreenNigiriTutorials>(UiLayer::Tutorial, "ScreenNigiriTutorials");
    screen._holdToPlayTutorial = AddHint(screen, "Hold", "tutorial_hold_to_press_rice");
    screen._swipeToPlayTutorial = AddHint(screen, "Swipe", "tutorial_swipe_to_steer");
    // The finger ends the two seconds at the scale it began with, 1.15, and the ring is at 0 both
    // at 0.2 and at 1.8, so the loop repeats without a jump.
    Animator::AddTo(screen._holdToPlayTutorial->Self(),
                    AnimationClip("Hold", 2)
                        .Loop()
                        .Grow("Finger", {{0, 1.15}, {0.25, 0.9}, {1.6, 0.9}, {2, 1.15}})
                        .Grow("Circle", {{0.2, 0}, {0.5, 1, Ease::OutBack}, {1.6, 1.2}, {1.8, 0}}));
}

}  // namespace

void AddFishScreens(MainScene& scene) {
    AddCleaningScreen(scene);
    AddHudPlaces(scene.AddElement<ScreenSashimiGameplay>(UiLayer::Play, "ScreenSashimiGameplay"));
    AddHudPlaces(scene.AddElement<ScreenNigiriGameplay>(UiLayer::Play, "ScreenNigiriGameplay"));
    AddCuttingTutorial(scene);
    AddNigiriTutorials(scene);
}
