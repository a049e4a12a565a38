/*
 * Builds a shaker jar as one shape: a vessel chosen by form, a lid with holes and two labels that
 * show what is inside. The vessel brings the measures by which the other parts are fitted, so a
 * new form needs just its outline and those numbers. The label's picture is made from the piece
 * models themselves, which keeps it true to what the jar holds.
 */
#include "content/toppings/shakers/ShakerJars.h"

#include "content/kit/Models.h"

using namespace Shapes;

namespace {

using enum JarLook::Form;

constexpr int Sides = 16;

/// A vessel, with the radius of its neck and how far out and how high its label lies.
struct Vessel {
    Shape shape;
    float neck, front, labelHeight;
};

Shape Turned(const Outline& profile, int sides = Sides) {
    return Lathe(Rounded(profile, 0.14f), sides);
}

// The vessels reach up to about y = 0.7, and the lid begins at 0.62 and covers the open mouth. A
// new form must end at that height, with a neck radius wide enough for the lid to close over its
// rim.
Vessel VesselOf(const JarLook& look) {
    const auto body = [&](const Shape& shape) { return shape.Paint(look.body, Gloss::Ceramic); };
    const auto hoop = [&](float radius, float y) {
        return Torus(radius, 0.06f, Sides, 4).Move(0, y, 0).Paint(look.lid, Gloss::Metal);
    };
    switch (look.form) {
        case Jar:
            return {body(Turned({{0, -1}, {0.74, -1}, {0.74, 0.35}, {0.5, 0.55}, {0.5, 0.7}})), 0.56f, 0.74f, -0.27f};
        case Tin: return {body(Turned({{0, -1}, {0.64, -1}, {0.64, 0.7}})) + hoop(0.63f, -0.92f), 0.68f, 0.64f, -0.15f};
        case Mill:
            return {body(Lathe(Smooth({{0, -1}, {0.66, -0.94}, {0.66, -0.3}, {0.36, 0.3}, {0.48, 0.7}}), Sides)) +
                        hoop(0.37f, 0.32f),
                    0.5f, 0.69f, -0.4f};
        case Carton:
            return {body(Box({1.3, 1.7, 1}, 0.12f).Taper(0.9f, 1.12f).Move(0, -0.15f, 0)), 0.46f, 0.54f, -0.17f};
        case Globe:
            return {body(Sphere(0.8f, Sides).Move(0, -0.05f, 0)) +
                        Turned({{0, -1}, {0.66, -1}, {0.42, -0.6}}).Paint(look.lid, Gloss::Ceramic),
                    0.42f, 0.78f, -0.05f};
        case Cup: return {body(Turned({{0, -1}, {0.52, -1}, {0.76, 0.7}})) + hoop(0.75f, 0.58f), 0.76f, 0.69f, -0.15f};
        case Barrel:
            return {body(Lathe(Smooth({{0, -1}, {0.56, -0.95}, {0.8, -0.15}, {0.58, 0.7}}), Sides)) +
                        hoop(0.67f, -0.78f) + hoop(0.68f, 0.46f),
                    0.58f, 0.8f, -0.16f};
        case Gem:
            // With six sides the flats lie nearer the axis than the corners: 0.86 * cos 30 is
            // about 0.745. The label therefore sits at 0.76, not at 0.86.
            return {body(Lathe({{0, -1}, {0.55, -1}, {0.86, -0.55}, {0.86, 0.25}, {0.42, 0.7}}, 6).Faceted()), 0.46f,
                    0.76f, -0.15f};
    }
    return {};
}

Shape Lid(float radius, Color color) {
    const Shape dome =
        Turned({{0, 0.62}, {radius, 0.62}, {radius, 0.92}, {radius * 0.7, 1}, {0, 1}}).Paint(color, Gloss::Metal);
    // Lies 0.005 above the lid's flat top, as surfaces at the same height would flicker.
    const Shape hole = Flat(Circle(0.07f, 6)).Move(0, 1.005f, 0).Paint(Palette::Ink);
    // Only the moved hole is repeated in a ring, which gives one in the middle and six around it.
    return dome + hole + hole.Move(radius * 0.46f, 0, 0).Ring(6);
}

/// One of three pieces on a label: sticks lie in a fan, anything else in a small heap.
Shape Heaped(const Shape& piece, int index) {
    constexpr Vec3 Heap[] = {{0, 0, 0.2}, {-0.21, 0, -0.14}, {0.21, 0, -0.14}};
    const Vec3 size = piece.Extent().Size();
    const float side = index - 1.f;
    // The proportions are taken before fitting. A fry of 0.18 by 1.1 counts as a stick, and the
    // three are turned by -16, 0 and 16 degrees and set 0.22 apart.
    if (size.z > 3 * size.x) return piece.Fit(0.85f).OnFloor(0.03f).Turn(0, 16 * side, 0).Move(0.22f * side, 0, 0);
    // Each piece lies 0.02 higher than the one before, so overlapping flat pieces don't share a
    // surface.
    return piece.Fit(0.5f).OnFloor(0.02f + 0.02f * index).Turn(0, 20 * side, 0).Move(Heap[index]);
}

/// Faces -z from the origin.
Shape Label(const JarLook& look) {
    const Shape disc = Cylinder(0.55f, 0.3f, 0, Sides).Move(0, -0.11f, 0).Paint(look.label, Gloss::Plastic);
    const Shape piece = look.piece(0);
    // Simple pieces are shown as a group of all variants, and those of 85 triangles or more as one
    // large piece. Adding detail to a model can therefore change its label.
    const bool isSmall = piece.TriangleCount() < 85;
    // Flattened to 0.6 of its height so that a bulky piece doesn't stand far out of the label. The
    // turn then brings the side that faced up round to -z.
    if (!isSmall) return (disc + piece.Fit(0.92f).Scale(1, 0.6f, 1).OnFloor(-0.02f)).Turn(-90, 0, 0);

    Shape emblem;
    for (int i = 0; i < Pieces::Variants; ++i) {
        emblem += Heaped(look.piece(i), i);
    }
    return (disc + emblem).Turn(-90, 0, 0);
}

}  // namespace

Shape ShakerJar(const JarLook& look) {
    const Vessel vessel = VesselOf(look);
    const Shape label = Label(look).Move(0, 0, -vessel.front);
    // The back shows while it is held upside down, so that label is upside down too.
    const Shape labels = (label + label.Turn(180, 0, 0)).Move(0, vessel.labelHeight, 0);
    return vessel.shape + Lid(vessel.neck, look.lid) + labels;
}
