/*
 * Builds bars, rings and sliders out of stacked images. The topmost image is the filling, which
 * starts at 0, and callers drive it through its fill amount. Slider builds on Bar and relies on
 * the filling being a direct child of the frame.
 */
#include "content/kit/ui/Bars.h"

#include "content/kit/ui/Pictures.h"

namespace {

constexpr Color Groove = Color::Hex(0x6B4A3A);

}  // namespace

UiImage& Ui::Bar(AnyNode parent, const Place& place, Tone tone) {
    UiImage& frame = Patch(parent, place, UiColor::Cream);
    frame.Self().name = "Bar";
    const Vec2 size = frame.Box().Size();
    const bool upright = size.x > 0 && size.y > size.x;
    const float thickness = upright ? size.x : size.y;
    // A bar of 400x60 has a thickness of 60, a rim of round(7.8) = 8 and an inner height of 44, so
    // groove and filling get a corner radius of 22, which rounds their ends fully.
    const float rim = std::round(0.13f * thickness);
    const float inner = thickness - 2 * rim;

    Patch(frame, Fill(rim), Groove, inner / 2);
    UiImage& filling = upright ? Patch(frame, Fill(rim), tone.face, inner / 2)
                               : Picture(frame, Fill(rim), UiSkin::BarFill(tone, inner));
    filling.Self().name = "Filling";
    filling.fillMethod = upright ? FillMethod::FromBottom : FillMethod::FromLeft;
    filling.fillSqueezes = true;
    filling.SetFillAmount(0);
    return filling;
}

UiImage& Ui::Ring(AnyNode parent, const Place& place, Tone tone) {
    UiImage& filling = Picture(Picture(parent, place, "ring", Groove), Fill(), "ring", tone.face);
    filling.Self().name = "Filling";
    filling.fillMethod = FillMethod::Clockwise;
    filling.SetFillAmount(0);
    return filling;
}

UiSlider& Ui::Slider(AnyNode parent, std::string name, const Place& place, Tone tone, std::string_view handleIcon) {
    UiImage& filling = Bar(parent, place, tone);
    // The slider belongs on the whole bar, not on the filling that Bar returns.
    Node& bar = *filling.Self().Parent();
    bar.name = std::move(name);
    return bar.Add<UiSlider>([&](UiSlider& slider) {
        slider.fill = filling;
        if (handleIcon.empty()) return;
        const float height = slider.Box().Size().y;
        // The inset track keeps the handle's travel a little short of the bar's ends.
        Node& track = Group(bar, "Track", Fill({height / 4, 0}));
        slider.handle = Picture(track, At(Anchor::Left, {}, 1.7f * height), handleIcon).Box();
    });
}
