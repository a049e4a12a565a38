/*
 * Builds a gradient backdrop with clouds and waves in a child group, and keeps that group's
 * opacity in step with the picture behind it.
 */
#include "content/progression/FestiveBackdrop.h"

#include "engine/ui/CanvasGroup.h"

using namespace Ui;

namespace {

void AddCloud(Node& dressing, Vec2 anchor, Vec2 offset, float width) {
    Picture(dressing, At(anchor, offset, {width, width / 2}), "progression/cloud", Color::White.WithAlpha(0.2f));
}

}  // namespace

UiImage& FestiveBackdrop(AnyNode parent, Color top, Color bottom) {
    UiImage& backdrop = Backdrop(parent, top, bottom);
    Node& dressing = Group(backdrop, "Dressing");
    FadeWith(dressing, backdrop);
    AddCloud(dressing, Anchor::TopLeft, {110, -110}, 400);
    AddCloud(dressing, Anchor::TopRight, {-40, -520}, 320);
    AddCloud(dressing, Anchor::BottomLeft, {30, 560}, 300);
    Picture(dressing, At(Anchor::Bottom, {}, {1080, 240}).Pivot(Anchor::Bottom), "progression/waves",
            bottom.Lighter(0.08f));
    return backdrop;
}

void FadesWith::OnLateUpdate() {
    // With a resting alpha of 0.8, a picture at 0.4 gives the group 0.5. The resting alpha must
    // not be 0.
    Self().Require<CanvasGroup>().SetAlpha(picture->Alpha() / restingAlpha);
}

void FadeWith(Node& group, UiImage& picture, float restingAlpha) {
    group.Add<CanvasGroup>();
    auto& follower = group.Add<FadesWith>();
    follower.picture = picture;
    follower.restingAlpha = restingAlpha;
}

Node& FestiveDressing(UiImage& backdrop) {
    // Found by name and dereferenced at once, so the backdrop must come from `FestiveBackdrop`.
    return *backdrop.Self().Find("Dressing");
}
