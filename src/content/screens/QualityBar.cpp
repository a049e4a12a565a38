/*
 * Builds a bar with a groove that fills, a marker that travels along it with one smile, and a
 * second smile waiting at the right end. QualityBar makes the nodes and stores them in the fields
 * of PhaseProgressBar, which is left to move and colour them. The burst is passed on as a template
 * path, so RegisterQualityBar has to register that template too.
 */
#include "content/screens/QualityBar.h"

#include "content/kit/Effects.h"
#include "content/kit/ui/Ui.h"
#include "engine/animation/Animator.h"

using namespace Ui;

namespace {

constexpr const char* BurstPath = "Screens/SmileBurst";
constexpr float BarHeight = 56;
constexpr Color Unlit = UiColor::Cream, Lit = Tone::Green.face;

AnimatorController SmileMotion() {
    AnimatorController smile;
    smile.Add(AnimationClip("Idle").Loop());
    smile.AddTriggered("achieve",
                       AnimationClip("Achieve", 0.6f)
                           .Grow("", {{0, 1}, {0.15, 1.55, Ease::OutCubic}, {0.6, 1, Ease::OutBack}})
                           .Turn("", {{0, {}}, {0.15, {0, 0, 16}}, {0.35, {0, 0, -12}}, {0.6, {}}}),
                       "Idle");
    return smile;
}

// Carries the nodes of a new smile to QualityBar, which hands them on to the bar's fields.
struct Smile {
    Node& root;
    UiImage& background;
    UiImage& face;
};

Smile AddSmile(AnyNode parent, const Place& place, std::string_view icon) {
    Node& root = Group(parent, "Smile", place);
    Patch(root, At({0, -5}, place.sizeDelta), UiColor::Ink.WithAlpha(0.25f));
    UiImage& background = Patch(root, Fill(), Unlit);
    UiImage& face = Picture(root, Fill(7), icon);
    // The animator sits on the face alone, so the disc and its shadow keep still while the face
    // jumps.
    Animator::AddTo(face.Self(), SmileMotion());
    return {root, background, face};
}

}  // namespace

PhaseProgressBar& Ui::QualityBar(Node& root) {
    auto& bar = Put(root, Sized(560, 100)).Add<PhaseProgressBar>();
    const Place groove = At({-20, 0}, {520, BarHeight});
    Patch(root, At({-20, -6}, groove.sizeDelta), UiColor::Ink.WithAlpha(0.25f));
    bar._progressImage = Bar(root, groove);

    // A slider used for its handle alone. It is 14 narrower than the groove, so its ends lie 7
    // inside the groove's.
    auto& border = Group(root, "Border", At({-20, 0}, {506, BarHeight})).Add<UiSlider>();
    Node& handle = Group(border, "Marker", At(Anchor::Left, {}, 76));
    border.handle = RectTransform::Of(handle);
    bar._borderSlider = border;

    const Smile bad = AddSmile(handle, Sized(76), "smile");
    bar._badSmileTransform = bad.root;
    bar._badSmileBackground = bad.background;
    bar._badSmileImage = bad.face;
    // Its middle lies at 280 - 30 = 250 from the bar's centre, just past the groove's end at 240.
    const Smile good = AddSmile(root, At(Anchor::Right, {-30, 0}, 96), "smile_love");
    bar._goodSmileTransform = good.root;
    bar._goodSmileBackground = good.background;
    bar._goodSmileImage = good.face;

    bar.burst = BurstPath;
    // The same colour that AddSmile gives the discs, so the bar's start colour matches what is
    // first seen.
    bar._startColor = Unlit;
    bar._targetColor = Lit;
    return bar;
}

void RegisterQualityBar() {
    Resources::RegisterTemplate("Screens/QualityBar", [](Node& root) { QualityBar(root); });
    Resources::RegisterTemplate(BurstPath, [](Node& root) { Effects::StarBurst(root, 130); });
}
