/*
 * Models the obstacles and signs of a track from simple solids, each painted as it is added. Parts
 * that lie on one another differ a little in thickness, so that the upper one shows and no two
 * faces share a plane. The saw and the pendulum take their sizes from the constants in the header,
 * which the code that places them uses too, so a change there moves both together.
 */
#include "content/rolling/tracks/HazardShapes.h"

#include "content/kit/Models.h"

using namespace Shapes;

namespace HazardShapes {
namespace {

constexpr Color Shell = Color::Hex(0x7A3418), Honed = Color::Hex(0xF6FBFF);

Shape Pin(Color head) {
    // The outlines are pairs of radius and height. The cap ends at 0.24 and the point starts at
    // 0.2, which hides the joint.
    const Shape cap = Lathe({{0, -0.06}, {0.3, -0.02}, {0.43, 0.1}, {0.4, 0.19}, {0.14, 0.24}, {0, 0.24}}, 10);
    const Shape point = Lathe({{0.085, 0.2}, {0.075, 0.62}, {0, 0.98}}, 6);
    return cap.Paint(head, Gloss::Ceramic) + point.Paint(Honed, Gloss::Metal);
}

Shape CockroachSide() {
    Shape side = Tube({{0.08, 0.4, 0.62}, {0.2, 0.7, 0.9}, {0.5, 0.62, 1.15}}, 0.022f, 4, 2).Paint(Palette::Ink);
    for (const float z : {-0.28f, 0.f, 0.28f}) {
        // The factors on z splay the legs: the front foot ends at 0.56 from a hip at 0.28, the
        // middle leg goes straight out, and the rear one mirrors the front.
        side += Tube({{0.2, 0.2, z}, {0.52, 0.3, z * 1.4}, {0.68, 0.02, z * 2}}, 0.035f, 4, 1).Paint(Palette::Ink);
    }
    const Shape wing = Ellipsoid({0.22, 0.15, 0.55}, 8).Turn(0, -7, -18).Move(0.13f, 0.29f, -0.15f);
    const Shape eye = Sphere(0.11f, 6).Paint(Palette::White, Gloss::Liquid) + Sphere(0.06f, 5).Move(0.02f, 0.03f, 0.07f).Paint(Palette::Ink);
    return side + wing.Paint(Shell, Gloss::Fish) + eye.Move(0.12f, 0.38f, 0.6f);
}

}  // namespace

Shape RedPin() {
    return Pin(Palette::LanternRed);
}

Shape BluePin() {
    return Pin(Palette::Blue);
}

Shape Cockroach() {
    // The body lies on the middle line, so it is added after the mirroring and is not doubled.
    return CockroachSide().Mirrored() + Ellipsoid({0.26, 0.18, 0.28}, 8).Move(0, 0.26f, 0.42f).Paint(Palette::Soy, Gloss::Fish);
}

/// It shows on both sides, since the roll carries it away belly out.
Shape FlatCockroach() {
    const Shape splat = Slab(SmoothLoop(Star(6, 0.7f, 0.42f), 2), 0.08f).Paint(Palette::Wasabi, Gloss::Liquid);
    // Lowered before it is squashed: the body's middle goes from 0.26 to 0.02 and then to about
    // 0.01, so the model lies evenly around y = 0.
    return Cockroach().Move(0, -0.24f, 0).Scale(1.1f, 0.55f, 1) + splat;
}

Shape SawBlade() {
    constexpr int Teeth = 22;
    Outline rim;
    for (int i = 0; i < Teeth; ++i) {
        rim.push_back(Vec2::Polar(i * 360.f / Teeth, SawRadius));
        // The notch follows 3 degrees after the tip, while the next tip is 13.4 degrees further
        // on, so the teeth lean one way like those of a real saw.
        rim.push_back(Vec2::Polar(i * 360.f / Teeth + 3, SawRadius - 0.36f));
    }
    const Shape disc = Extrude(rim, 0.16f, 0.03f, 1).Paint(Honed, Gloss::Metal);
    const Shape hub = Extrude(Circle(SawRadius - 0.55f), 0.2f).Paint(Palette::LanternRed, Gloss::Metal);
    // Painted plugs, not real holes. At 0.24 they are longer than the hub is thick, so they show
    // on both faces. The ring is laid out around y and then turned to the axle's direction.
    const Shape holes = Cylinder(0.13f, 0.24f, 0, 6).Move(SawRadius - 0.78f, 0, 0).Ring(7).Turn(90, 0, 0);
    return disc + hub + holes.Paint(Palette::White);
}

Shape SawSlot() {
    const Shape plate = Slab(RoundedRect(5.4f, 3.2f, 0.4f), 0.08f).Paint(Palette::Gold, Gloss::Plastic);
    const Shape well = Slab(RoundedRect(4.6f, 2, 0.2f), 0.1f).Paint(Palette::Indigo, Gloss::Plastic);
    // Long enough for the blade: with its axle 1.26 below the track, the disc is about 3.85 wide
    // where it passes through.
    const Shape slit = Slab(RoundedRect(4.3f, 0.5f, 0.2f), 0.12f).Paint(Palette::Ink);
    // The stripes are put on the plate alone, before the well and the slit join it.
    return plate.Stripes({1, 0, 1}, 0.7f, 0.33f, Palette::Ink) + well + slit;
}

/// A bamboo arch with a shop curtain.
Shape Gate() {
    const auto cane = [](float length) {
        return Cylinder(0.26f, length, 0.1f, 8).Paint(Palette::Green, 0.4f).Stripes(Vec3::Up, 1.3f, 0.14f, Palette::Bamboo);
    };
    const Shape post = cane(5.8f).OnFloor() + Cylinder(0.55f, 0.5f, 0.15f, 10).OnFloor().Paint(Palette::DarkWood);
    const Shape crest = Extrude(Circle(0.4f, 12), 0.14f).Paint(Palette::Rice) + Extrude(Circle(0.19f, 8), 0.18f).Paint(Palette::Salmon);
    // The crest is thicker than the cloth, so it shows on both sides of the curtain.
    const Shape flap = Box({1.45, 1.3, 0.08}, 0.04f, 1).Paint(Palette::Indigo, Gloss::Cloth) + crest;
    const Shape line = Slab(RoundedRect(6, 0.5f, 0.2f), 0.06f).Paint(Palette::Indigo);
    return post.Row(2, {6.8, 0, 0}) + cane(8).Turn(0, 0, 90).Move(0, 5.4f, 0) + flap.Row(4, {1.55, 0, 0}).Move(0, 4.6f, 0) + line;
}

Shape PendulumStand() {
    // The legs stand at x = -0.9, beside the arm's plane at 0, so the blade can swing past them.
    const Shape leg = Capsule({-0.9, 0, 1.6}, {-0.9, PendulumHeight, 0}, 0.22f) + Capsule({-0.9, 0, -1.6}, {-0.9, PendulumHeight, 0}, 0.22f);
    return leg.Paint(Palette::DarkWood) + Capsule({-1.1, PendulumHeight, 0}, {0.3, PendulumHeight, 0}, 0.3f).Paint(Palette::Gold, Gloss::Metal);
}

Shape PendulumBlade() {
    const Outline axe = Symmetric({{0, 1.5}, {0.4, 1.1}, {1.5, 1.3}, {1.2, 0.55}, {0.6, 0.12}, {0, 0}});
    const Shape blade = Extrude(axe, 0.16f, 0.05f, 1).Refine(0.5f).Paint(Honed, Gloss::Metal).PaintIn(Within({0, 1.6, 0}, 1.2f), Color::Hex(0x93ABC9));
    // The origin is the pivot. The turn brings the broad side of the axe into the plane of its
    // swing, and the move leaves its lowest point 0.4 above the ground. The rod ends at -3.7,
    // inside the blade, whose top is at -3.5.
    return blade.Turn(0, 90, 0).Move(0, 0.4f - PendulumHeight, 0) + Capsule({}, {0, 1.7 - PendulumHeight, 0}, 0.13f).Paint(Palette::LanternRed, Gloss::Ceramic);
}

Shape WarningPost() {
    const Outline triangle = RoundedLoop({{-1.25, 0}, {1.25, 0}, {0, 2.2}}, 0.3f);
    const Shape face = Extrude(triangle, 0.2f, 0.05f, 1).Paint(Palette::LanternRed, Gloss::Plastic) +
                       Extrude(triangle, 0.3f).Scale(0.72f, 0.72f, 1).Move(0, 0.2f, 0).Paint(Palette::Gold, Gloss::Plastic);
    // It sticks out to z = -0.23, past the yellow triangle's face at -0.15, so it can be read from
    // the -z side.
    const Shape mark = Capsule({0, 0.85, -0.12}, {0, 1.25, -0.12}, 0.11f) + Sphere(0.12f, 8).Move(0, 0.48f, -0.12f);
    const Shape post = Cylinder(0.1f, 4, 0, 6).OnFloor().Move(0, 0, 0.15f) + Cylinder(0.5f, 0.3f, 0.1f, 10).OnFloor();
    return (face + mark.Paint(Palette::Ink)).Move(0, 1.7f, 0) + post.Paint(Palette::DarkWood);
}

Shape WarningLamp() {
    return Sphere(0.34f, 10).Paint(Palette::LanternRed, Gloss::Liquid);
}

}  // namespace HazardShapes
