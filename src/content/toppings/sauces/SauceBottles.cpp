/*
 * Builds the shapes of a sauce bottle from a BottleLook: the body, the trim with spout and labels,
 * and the cap. They are separate shapes around the same upright axis, so a caller can give the
 * body its own material and take the cap off. Body and trim read the same profile, which keeps the
 * labels on the wall of whichever form is chosen. The emblems are modelled around the origin and
 * reach the trim through the function pointer in the look.
 */
#include "content/toppings/sauces/SauceBottles.h"

#include "content/kit/Models.h"

using namespace Shapes;

namespace {

constexpr int Sides = 16;

struct Profile {
    Outline outline;
    /// How far out and how high the label lies.
    float front, labelHeight;
};

// The outlines start on the axis at y = -1 and stop open at y = 0.5, with a rim no wider than
// 0.34. The collar of BottleTrim begins at 0.44 with radius 0.41 and so covers the opening; a new
// form has to keep to that. The label distance must follow the wall at label height: the cone is
// about 0.67 wide at -0.45, so its label lies at 0.72.
Profile ProfileOf(BottleLook::Form form) {
    using Form = BottleLook::Form;
    switch (form) {
        case Form::Squeeze: return {Rounded({{0, -1}, {0.62, -1}, {0.62, 0.25}, {0.34, 0.5}}, 0.2f), 0.62f, -0.33f};
        case Form::Cruet:
            return {Smooth({{0, -1}, {0.68, -0.92}, {0.72, -0.4}, {0.36, 0.2}, {0.32, 0.5}}), 0.73f, -0.45f};
        case Form::Flask:
            return {Smooth({{0, -1}, {0.55, -0.88}, {0.78, -0.35}, {0.56, 0.18}, {0.3, 0.5}}), 0.77f, -0.35f};
        case Form::Cone: return {Rounded({{0, -1}, {0.88, -1}, {0.3, 0.5}}, 0.2f), 0.72f, -0.45f};
        case Form::Can:
            return {Rounded({{0, -1}, {0.46, -1}, {0.56, -0.85}, {0.56, 0.36}, {0.34, 0.5}}, 0.08f), 0.56f, -0.27f};
    }
    // Reached only by a value outside the enum, which gets an empty outline.
    return {};
}

Shape Relief(const Outline& outline, Color color, float depth = 0.16f) {
    return Extrude(outline, depth, 0.04f, 1).Paint(color, Gloss::Ceramic);
}

}  // namespace

Shape BottleBody(const BottleLook& look) {
    return Lathe(ProfileOf(look.form).outline, Sides).Paint(look.sauce, Gloss::Liquid);
}

Shape BottleTrim(const BottleLook& look) {
    const Outline spout{{0, 0.44}, {0.41, 0.44}, {0.41, 0.68}, {0.2, 0.72}, {0.09, SpoutHeight}, {0, SpoutHeight}};
    const Profile profile = ProfileOf(look.form);
    // The disc is 0.3 thick but stands out by just 0.04; the rest is sunk into the body. A round
    // wall of radius 0.62 has fallen back by about 0.2 at the disc's edge, and the sunk 0.26
    // closes that gap.
    const Shape disc =
        Cylinder(0.46f, 0.3f, 0, Sides).Turn(90, 0, 0).Move(0, 0, 0.11f).Paint(look.label, Gloss::Plastic);
    const Shape label = (disc + look.emblem().Scale(0.72f).Move(0, 0, -0.06f)).Move(0, 0, -profile.front);
    // Turning about x carries the copy to the back and stands it on its head, so it reads upright
    // when the bottle is tipped over. The lift comes after the turn; before it, the back label
    // would end up at the negated height.
    const Shape labels = (label + label.Turn(180, 0, 0)).Move(0, profile.labelHeight, 0);
    return Lathe(Rounded(spout, 0.05f), Sides).Paint(look.top, Gloss::Ceramic) + labels;
}

Shape BottleCap(const BottleLook& look) {
    // With its round ends it spans 0.91 to 1.31, which encloses the tip of the spout at 1.15.
    return Capsule({0, 1.06, 0}, {0, 1.16, 0}, 0.15f).Paint(look.label, Gloss::Ceramic);
}

Shape Emblems::Drop() {
    return Relief(SmoothLoop({{0, 0.5}, {0.3, -0.05}, {0.25, -0.38}, {0, -0.48}, {-0.25, -0.38}, {-0.3, -0.05}}),
                  Palette::Soy);
}

Shape Emblems::FriedEgg() {
    // The yolk is moved towards -z, the side an emblem is seen from, so that it bulges out of the
    // white.
    const Shape yolk = Ellipsoid({0.22, 0.22, 0.18}, 8).Move(0.03f, 0, -0.05f).Paint(Palette::Yellow, Gloss::Liquid);
    return Relief(SmoothLoop(Star(4, 0.5f, 0.4f), 2), Palette::White) + yolk;
}

Shape Emblems::Chilli() {
    const Shape pod =
        Tube({{0.18, 0.22, 0}, {0.12, -0.1, 0}, {-0.1, -0.35, 0}, {-0.38, -0.36, 0}}, {0.2f, 0.17f, 0.03f});
    return pod.Paint(Palette::Red, Gloss::Liquid) +
           Tube({{0.18, 0.32, 0}, {0.14, 0.48, 0}, {0, 0.54, 0}}, {0.12f, 0.04f}, 6).Paint(Palette::Green);
}

Shape Emblems::ChocolateBar() {
    // The steps equal the block's width and height, so the six blocks touch and their bevels form
    // the grooves.
    const Shape squares = Box({0.3, 0.28, 0.2}, 0.05f, 1).Row(2, {0.3, 0, 0}).Row(3, {0, 0.28, 0});
    return squares.Turn(0, 0, -15).Paint(Palette::Chocolate, Gloss::Ceramic);
}

Shape Emblems::Rainbow() {
    Shape bow;
    float radius = 0.46f;
    for (const Color band : {Palette::Red, Palette::Yellow, Palette::Green, Palette::Blue}) {
        bow += Tube(Arc(radius, 0, 180, 5), 0.06f, 5, 2).Paint(band, Gloss::Plastic);
        // The radii run 0.46, 0.36, 0.26, 0.16. A band is 0.12 thick, so neighbours overlap by
        // 0.02 and leave no gap.
        radius -= 0.1f;
    }
    return bow.Move(0, -0.17f, 0);
}

Shape Emblems::IceCream() {
    const Shape scoop = Ellipsoid({0.3, 0.27, 0.2}, 9).Move(0, 0.22f, 0).Paint(Palette::Pink, Gloss::Plastic);
    return Relief({{0, -0.55}, {0.27, 0.1}, {-0.27, 0.1}}, Palette::Grain) + scoop;
}

Shape Emblems::Bolt() {
    return Relief({{0.18, 0.56}, {-0.32, -0.08}, {-0.04, -0.08}, {-0.18, -0.56}, {0.32, 0.1}, {0.04, 0.1}},
                  Palette::Gold);
}

Shape Emblems::Volcano() {
    // The lava is deeper than the mountain's 0.16, so it stands out where the two overlap.
    const Shape lava = Relief({{-0.2, 0.05},
                               {-0.07, 0.12},
                               {0, -0.08},
                               {0.1, 0.1},
                               {0.2, 0.05},
                               {0.13, 0.26},
                               {0.26, 0.48},
                               {0.06, 0.38},
                               {0, 0.56},
                               {-0.06, 0.38},
                               {-0.26, 0.48},
                               {-0.13, 0.26}},
                              Palette::Red, 0.22f);
    return Relief({{-0.48, -0.34}, {0.48, -0.34}, {0.14, 0.24}, {-0.14, 0.24}}, Palette::Soy) + lava;
}

Shape Emblems::Bubbles() {
    const Shape bubble = Ellipsoid({1, 1, 0.6}, 9).Paint(Palette::White, Gloss::Liquid);
    return bubble.Scale(0.28f).Move(-0.14f, -0.14f, 0) + bubble.Scale(0.19f).Move(0.25f, 0.16f, 0) +
           bubble.Scale(0.12f).Move(-0.1f, 0.35f, 0);
}
