/*
 * Makes the images that the rest of the interface is put together from. Nearly everything passes
 * through AddImage, which creates a named node with a sprite and a tint; the callers choose the
 * sprite and add what is special, such as taking hits. Panels, shades, backdrops and hit areas
 * take hits and so keep them from what lies behind, while plain pictures and patches leave that
 * setting alone.
 */
#include "content/kit/ui/Pictures.h"

namespace {

class Spinner : public Component {
public:
    float degreesPerSecond = 0;

private:
    // Uses real time, so that the turning does not depend on the speed of the game's clock. The
    // minus sign makes positive speeds turn clockwise.
    void OnUpdate() override { Self().Rotate({0, 0, -degreesPerSecond * Time::RealDelta()}); }
};

UiImage& AddImage(AnyNode parent, std::string name, const Ui::Place& place, SpritePtr sprite, Color tint = {}) {
    auto& image = Ui::Group(parent, std::move(name), place).Add<UiImage>();
    image.sprite = std::move(sprite);
    image.SetTint(tint);
    return image;
}

/// Half the shorter side; a side that stretches with the parent does not count.
float FullRadius(const Ui::Place& place) {
    constexpr float WhenStretched = 60;
    // Infinity marks that no side has counted yet. A place of 300x90 gives 45, one that stretches
    // in width and is 90 high also gives 45, and one that stretches both ways keeps infinity and
    // gets 60.
    float radius = Math::Infinity;
    for (int axis = 0; axis < 2; ++axis) {
        if (place.anchorMin[axis] == place.anchorMax[axis]) radius = Math::Min(radius, place.sizeDelta[axis] / 2);
    }
    return std::isfinite(radius) ? Math::Max(radius, 1) : WhenStretched;
}

}  // namespace

SpritePtr Ui::IconSprite(std::string_view name) {
    // A bare name such as "coin" becomes "ui/coin"; a name with a slash is taken as the whole
    // path.
    return name.find('/') == name.npos ? Sprite::Load(fmt::format("ui/{}", name)) : Sprite::Load(name);
}

UiImage& Ui::Picture(AnyNode parent, const Place& place, SpritePtr sprite, Color tint) {
    UiImage& image = AddImage(parent, "Picture", place, std::move(sprite), tint);
    image.preserveAspect = true;
    return image;
}

UiImage& Ui::Picture(AnyNode parent, const Place& place, std::string_view icon, Color tint) {
    UiImage& image = Picture(parent, place, IconSprite(icon), tint);
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole name is kept.
    image.Self().name = icon.substr(icon.rfind('/') + 1);
    return image;
}

UiImage& Ui::Patch(AnyNode parent, const Place& place, Color color, float radius) {
    return AddImage(parent, "Patch", place, UiSkin::Rounded(radius > 0 ? radius : FullRadius(place)), color);
}

UiImage& Ui::DarkPill(AnyNode parent, const Place& place) {
    return Patch(parent, place, UiColor::Ink.WithAlpha(0.66f));
}

UiImage& Ui::Panel(AnyNode parent, const Place& place, Tone tone) {
    // The smaller corners go to panels whose shorter fixed side is under 320, and to those that
    // stretch both ways, as FullRadius gives 60 for them.
    const float radius = FullRadius(place) < 160 ? 40 : 60;
    UiImage& panel = AddImage(parent, "Panel", place, UiSkin::Panel(tone, radius));
    panel.raycastTarget = true;
    return panel;
}

UiImage& Ui::Bubble(AnyNode parent, const Place& place, float tipAt) {
    UiImage& bubble = AddImage(parent, "Bubble", place, UiSkin::Panel(Tone::Cream, 48));
    // `tipAt` is a share of the bubble's width, from 0 at the left to 1 at the right.
    AddImage(bubble, "Tip", At({tipAt, 0}, {0, -1}, {80, 70}), UiSkin::BubbleTail());
    return bubble;
}

UiImage& Ui::Shade(AnyNode parent, float alpha) {
    UiImage& shade = AddImage(parent, "Shade", Fill(), nullptr, UiColor::Night.WithAlpha(alpha));
    shade.raycastTarget = true;
    return shade;
}

UiImage& Ui::Backdrop(AnyNode parent, Color top, Color bottom) {
    UiImage& backdrop = AddImage(parent, "Backdrop", Fill(), UiSkin::Gradient(top, bottom));
    // One colour that lets anything through is enough to make the whole backdrop count as
    // see-through.
    backdrop.opaque = top.a == 1 && bottom.a == 1;
    backdrop.raycastTarget = true;
    return backdrop;
}

Node& Ui::HitArea(AnyNode parent, std::string name, const Place& place) {
    UiImage& area = AddImage(parent, std::move(name), place, nullptr, Color::Clear);
    area.raycastTarget = true;
    return area.Self();
}

UiImage& Ui::Rays(AnyNode parent, const Place& place, Color color, float degreesPerSecond) {
    UiImage& rays = AddImage(parent, "Rays", place, IconSprite("rays"), color);
    // Rays that stand still get no component, and so no work in each frame.
    if (degreesPerSecond != 0) rays.Self().Add<Spinner>().degreesPerSecond = degreesPerSecond;
    return rays;
}

UiImage& Ui::PointingHand(AnyNode parent, Vec2 offset, Vec2 anchor) {
    constexpr Vec2 Fingertip{0.395, 0.94};
    constexpr float Lean = 22;
    // With the pivot on the fingertip, `offset` says where the finger points, and the lean below
    // turns the hand around that point without moving it.
    UiImage& hand = AddImage(parent, "Hand", At(anchor, offset, {200, 240}).Pivot(Fingertip), IconSprite("hand"));
    hand.Self().SetLocalEuler({0, 0, Lean});
    return hand;
}
