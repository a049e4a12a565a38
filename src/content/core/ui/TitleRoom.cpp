/*
 * Paints a room from flat bands, back to front, and returns the wall's group, which lies behind
 * the lanterns, panelling and counter.
 */
#include "content/core/ui/TitleRoom.h"

#include "content/kit/Palette.h"

Node& Ui::TitleRoom(AnyNode parent) {
    constexpr float CounterTop = 520, RailTop = 700;
    const auto band = [&](float top, float height, Color color) {
        Patch(parent, At(Anchor::Bottom, {0, top - height / 2}, {1200, height}), color, 8);
    };
    Backdrop(parent, Palette::Wall.Darker(0.08f), Palette::Wall.Lighter(0.3f));
    Node& wall = Group(parent, "Wall");
    for (const float x : {-450.f, 450.f}) Picture(parent, At({x, 560}, {220, 480}), "core/lantern");
    // Bands hang down from their top edge. This one is 200 high and reaches 20 below the counter's
    // top, so no gap shows.
    band(RailTop, RailTop - CounterTop + 20, Palette::Wainscot);
    band(RailTop, 34, Palette::DarkWood);
    band(CounterTop, CounterTop + 20, Palette::Counter);
    for (const float plank : {400.f, 130.f}) band(plank, 6, Palette::Grain);
    return wall;
}
