/*
 * Builds dishes mostly by spinning outlines of (radius, height) points round the y axis with
 * `Lathe`. Parts are painted before they are added together, so that each keeps its own colour and
 * gloss. Surfaces that would coincide are set slightly apart, or overlap, to avoid flicker and
 * gaps.
 */
#include "content/kit/Tableware.h"

#include "engine/model/Primitives.h"

using namespace Shapes;

namespace Tableware {

Shape Plate(float radius, Color glaze, Color line) {
    const float r = radius;
    // Runs from the foot, up the outside, over the rim and in to the centre. Heights and rim
    // thickness do not scale, so keep the radius above 2, where `r - 0.2` meets `r * 0.9`.
    const Outline profile = {{r * 0.6f, 0},     {r * 0.8f, 0.12},      {r, 0.62},
                             {r - 0.03f, 0.78}, {r - 0.2f, 0.82},      {r * 0.9f, 0.65},
                             {r * 0.8f, 0.45},  {r * 0.72f, PlateTop}, {0, PlateTop}};
    // Follows the slope of the rim about 0.03 above the glaze, so the two do not fight for the
    // same depth.
    const Shape ring = Lathe({{r * 0.89f, 0.66}, {r * 0.85f, 0.58}}, 32);
    return Lathe(profile, 32).Paint(glaze, Gloss::Ceramic) + ring.Paint(line, Gloss::Ceramic);
}

Shape Platter(float width, float depth, Color glaze) {
    const Outline profile = {{0.45, 0},    {0.8, 0.25},  {0.9, 0.55},      {0.82, 0.72},
                             {0.62, 0.74}, {0.45, 0.55}, {0.25, PlateTop}, {0.1, PlateTop}};
    // A small round dish, cut in four and pulled apart. No vertex lies on a cut, so each has its quarter.
    Shape rim = Lathe(profile, 20).Turn(0, 9, 0);
    for (Shape::Vertex& vertex : rim.vertices) {
        // Pushes each quarter outwards by its signs. At a width of 12 that is 5.1, which brings
        // the 0.9 rim out to about 6. Width and depth must exceed 1.8, or the quarters would
        // cross.
        vertex.position +=
            {Math::Sign(vertex.position.x) * (width / 2 - 0.9f), 0, Math::Sign(vertex.position.z) * (depth / 2 - 0.9f)};
    }
    // Fills the gap left between the quarters. Its edge overlaps their floor, hence the lift of
    // 0.005.
    const Shape well = Flat(RoundedRect(width - 1.2f, depth - 1.2f, 0, 0)).Move(0, PlateTop + 0.005f, 0);
    return (rim + well).Paint(glaze, Gloss::Ceramic);
}

Shape Bowl(float radius, float height, Color outside, Color inside) {
    const Outline outer = Smooth({{0.42, 0.08}, {0.76, 0.33}, {0.95, 0.7}, {1, 0.97}}, 2);
    const Outline inner = Smooth({{0.95, 0.97}, {0.9, 0.7}, {0.7, 0.36}, {0.36, 0.17}, {0, 0.14}}, 2);
    const Shape foot = Lathe({{0, 0}, {0.44, 0}, {0.42, 0.1}}, 28);
    // Bridges the 0.05 between the outer and inner walls. The segment counts must match for the
    // edges to meet.
    const Shape lip = Lathe({{1, 0.97}, {0.995, 0.99}, {0.975, 1}, {0.955, 0.99}, {0.95, 0.97}}, 28);
    return ((foot + Lathe(outer, 28)).Paint(outside, Gloss::Ceramic) +
            (lip + Lathe(inner, 28)).Paint(inside, Gloss::Ceramic))
        .Scale(radius, height, radius);
}

Shape SoyDish(Color sauce) {
    const Outline profile = Smooth({{0.9, 0}, {1.38, 0.25}, {1.5, 0.75}, {1.38, 0.92}, {1.24, 0.8}, {1.15, 0.55}}, 2);
    // The dish's own outline stops short of the centre, so the sauce also serves as its floor. Its
    // edge climbs a little, as liquid does against a wall.
    return Lathe(profile).Paint(Palette::Porcelain, Gloss::Ceramic) +
           Lathe({{1.24, 0.72}, {1.1, 0.68}, {0, 0.68}}).Paint(sauce, Gloss::Liquid);
}

Shape Cup(Color glaze) {
    const Shape body = Lathe(Rounded({{0, 0}, {1.2, 0}, {1.25, 3}, {0.98, 3}, {0.98, 2.5}}, 0.3f, 3));
    // Porcelain goes on before the tea is added, or it would cover the tea at 2.65 as well. The
    // tea is wider than the 0.98 opening, so its edge hides in the wall.
    return body.Paint(glaze, Gloss::Ceramic).PaintIn(Above(2.15f), Palette::Porcelain) +
           Lathe({{1.02, 2.65}, {0, 2.65}}).Paint(Palette::Tea, Gloss::Liquid);
}

Shape Chopsticks(Color lacquer) {
    const Shape stick = Tube({{-5.5, 0.12, 0}, {5.5, 0.2, 0}}, {0.11f, 0.2f})
                            .Paint(lacquer, Gloss::Ceramic)
                            .Stripes(Vec3::Right, 20, 0.3f, Palette::Gold, 4.3f);
    return stick.Turn(0, -1.2f, 0).Move(0, 0, 0.33f) + stick.Turn(0, 0.6f, 0).Move(0.1f, 0, -0.33f);
}

Shape Lantern(Color paper) {
    constexpr int Ribs = 9;
    Outline profile;
    for (int i = 0; i <= Ribs * 2; ++i) {
        // Runs from -1 to 1 in 19 steps. Even steps are drawn in by 0.08 as grooves, and the
        // radius narrows from 2.5 in the middle to about 1.3 at the ends.
        const float height = 1.0f * i / Ribs - 1;
        profile.push_back({2.5f * std::sqrt(1 - 0.72f * height * height) - (i % 2 == 0 ? 0.08f : 0), height * 3});
    }
    Shape body = Lathe(profile, 18).Paint(paper, 0.3f);
    for (Shape::Vertex& vertex : body.vertices) {
        // Recovers the step number from the height: y = 0 gives 9, a ridge. This must happen
        // before the final `Move`, which shifts the heights.
        const bool isGroove = Math::RoundToInt((vertex.position.y / 3 + 1) * Ribs) % 2 == 0;
        vertex.color = isGroove ? paper.Darker(0.1f) : Color::Lerp(paper, Palette::Paper, 0.12f);
    }
    const Shape caps = Cylinder(1.4f, 0.6f, 0.15f, 14).Row(2, {0, 6.4, 0}) + Capsule({0, 3.4, 0}, {0, 9.5, 0}, 0.1f, 4);
    // Brings the top of the cord, at 9.5, down to the origin.
    return (body + caps.Paint(Palette::Ink, 0.3f)).Move(0, -9.5f, 0);
}

}  // namespace Tableware
