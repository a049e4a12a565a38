/*
 * Draws a half dial from overlapping disc sectors and tells its WidgetBonusScale where each field
 * begins and what it is worth. One running angle feeds both the drawing and the widget's data, so
 * the colours and the values cannot drift apart.
 */
#include "content/kit/ui/Ui.h"
#include "content/screens/result/ResultParts.h"
#include "game/screens/result/WidgetBonusScale.h"

using namespace Ui;

namespace {

struct Field {
    float degrees;
    int value;
    Tone tone;
};
/// The ends match, because a pointer that overshoots the first field reads the last.
constexpr Field Fields[] = {
    {40, 2, Tone::Teal}, {34, 3, Tone::Orange}, {32, 4, Tone::Purple}, {34, 3, Tone::Orange}, {40, 2, Tone::Teal}};
constexpr float StartAngle = -90, Radius = 226, LabelRadius = 168;

UiImage& AddSector(AnyNode dial, float radius, float from, float degrees, Color color) {
    UiImage& sector = Picture(dial, Sized(2 * radius), "screens/disc", color);
    sector.fillMethod = FillMethod::Clockwise;
    sector.fillOrigin = from;
    sector.SetFillAmount(degrees / 360);
    return sector;
}

}  // namespace

WidgetBonusScale& AddBonusScale(AnyNode parent, Vec2 fromBottom) {
    auto& scale = Group(parent, "BonusScale", At(Anchor::Bottom, fromBottom, 0)).Add<WidgetBonusScale>();
    scale.speed = 130;
    Picture(scale, At({0, -18}, {2 * Radius + 28, 64}), UiSkin::Panel(Tone::Cream, 22));
    AddSector(scale, Radius + 14, StartAngle, 180, UiColor::Cream);

    constexpr float Gap = 0.7f;
    float angle = StartAngle;
    for (const Field& field : Fields) {
        scale.fields.push_back({angle, field.value});
        AddSector(scale, Radius, angle + Gap, field.degrees - 2 * Gap, field.tone.face);
        // Fill angles run clockwise from the top, so the sign is turned for the rotation. The
        // first field starts at -90 and is 40 wide: 90 - 20 = 70 puts its label at about (-158,
        // 57).
        const Vec3 place = Quat::Euler({0, 0, -angle - field.degrees / 2}) * Vec3::Up * LabelRadius;
        UiText& label = Caption(scale, At(place.XY(), {90, 70}), fmt::format("x{}", field.value), 54, field.tone);
        if (field.value == 4) label.Self().name = "BestLabel";
        angle += field.degrees;
    }
    scale.endAngle = angle;
    AddSector(scale, 110, StartAngle, 180, UiColor::Cream);

    scale.pointerRT = Picture(scale, At({}, {70, 176}).Pivot({0.5, 0.2}), "screens/pointer").Self();
    return scale;
}
