/*
 * Models a fish as a body turned around the y axis and flattened sideways, together with the
 * pieces that it is cut into. Girth gives the half depth at a height, and skin, fins, bones, cut
 * face and scales take their size from it, so a change to its curve moves them together. Trunk
 * makes the solid, Skinned and Fleshy colour it, and Keep splits it at x = 0 into upper and lower
 * sides. Whole and Scaled put the parts together again for the uncut fish.
 */
#include "content/fish/cleaning/FishShapes.h"

using namespace Shapes;

namespace FishShapes {
namespace {

constexpr float NoseY = -8;
/// The body's thickness as a share of its depth.
constexpr float Thinness = 0.42f;

struct Species {
    /// Half the way from belly to back at the deepest place.
    float girth;
    /// From the belly to the back.
    std::array<Color, ScaleTints> scales;
    Color fin;
    /// How deeply the tail is forked, and how far the back fin stands out.
    float fork, crest;
};

Species SpeciesOf(FishKind kind) {
    switch (kind) {
        case FishKind::Salmon:
            return {2.5f,
                    {Color::Hex(0xE3F1FA), Color::Hex(0xFF94A0), Color::Hex(0x2F9DB5)},
                    Color::Hex(0x2B7F9E),
                    0.7f,
                    1.1f};
        case FishKind::Tuna:
            return {
                2.85f, {Color::Hex(0xCFE6FA), Color::Hex(0x5A9BE8), Color::Hex(0x2E4FA3)}, Palette::Yellow, 1.8f, 1.6f};
        case FishKind::Bream:
            return {3.15f,
                    {Color::Hex(0xFFC9A8), Color::Hex(0xFF7A62), Color::Hex(0xE23E45)},
                    Color::Hex(0xFF8F5E),
                    1.3f,
                    1.3f};
    }
    return {};
}

/// Half the depth of the body at a height.
float Girth(FishKind kind, float y) {
    // The values are shares of the species' girth, with the deepest place at y = -1.8. A salmon is
    // 2.5 there and 0.24 * 2.5 = 0.6 at the tail.
    static const Curve outline{{NoseY, 0}, {-7.8, 0.2}, {-7.1, 0.46}, {-5.8, 0.76},  {GillY, 0.93},
                               {-1.8, 1},  {1, 0.85},   {3.4, 0.5},   {TailY, 0.24}, {5.9, 0.2}};
    return outline.Evaluate(y) * SpeciesOf(kind).girth;
}

/// The body between two heights, closed at both ends.
Shape Trunk(FishKind kind, float fromY, float toY, int rings) {
    // The profile begins and ends on the axis, which closes both ends. Where the body is cut off
    // at full depth, as at the gills, this gives a flat cap.
    Outline profile{{0, fromY}};
    for (int i = 0; i <= rings; ++i) {
        // The rings crowd at the lower end, where the nose curves most.
        const float y = Math::Lerp(fromY, toY, std::pow(float(i) / rings, 1.4f));
        // At the nose the girth is 0, and a ring there would only repeat the point already on the
        // axis.
        if (Girth(kind, y) > 0) profile.push_back({Girth(kind, y), y});
    }
    profile.push_back({0, toY});
    return Lathe(profile, 20).Scale(Thinness, 1, 1);
}

/// Pale at the belly and dark at the back. `paleness` is how much of the colour the scales take with them.
Shape Skinned(const Shape& body, FishKind kind, float paleness) {
    const Species species = SpeciesOf(kind);
    return body.Glossy(Gloss::Fish).Paint([=](Vec3 p) {
        // Runs from -1 at the belly to 1 at the back. The floor of 0.5 keeps the division sound at
        // the nose, where the girth is 0. Up to -0.7 the colour is purely the belly's, and from
        // 0.6 on purely the back's.
        const float across = p.z / Math::Max(Girth(kind, p.y), 0.5f);
        const Color lower = Color::Lerp(species.scales[0], species.scales[1], Math::SmoothStep(-0.7f, -0.1f, across));
        return Color::Lerp(lower, species.scales[2], Math::SmoothStep(0, 0.6f, across)).Lighter(paleness);
    });
}

Shape Fleshy(const Shape& cut, FishKind kind) {
    const Flesh flesh = FleshOf(kind);
    const Shape painted = cut.Paint(flesh.deep, Gloss::Fish).Fade({0, 0, 0}, {0, 0, -2.5}, flesh.light);
    // The halves are striped apart with mirrored slants, so that the lines of fat meet at z = 0 as
    // a V that opens towards the tail.
    return painted.Keep(Beyond({}, Vec3::Forward)).Stripes({0, 0.8, -0.6}, 0.8f, 0.13f, flesh.fat) +
           painted.Keep(Beyond({}, Vec3::Back)).Stripes({0, 0.8, 0.6}, 0.8f, 0.13f, flesh.fat);
}

/// An outline whose x is the fish's z, as a thin plate.
Shape SideOn(const Outline& outline, float thickness) {
    return Extrude(outline, thickness, thickness * 0.3f, 1).Turn(0, -90, 0);
}

Shape Fin(FishKind kind, const Outline& corners, Vec3 acrossRays) {
    const Color colour = SpeciesOf(kind).fin;
    return SideOn(RoundedLoop(corners, 0.3f), 0.24f)
        .Paint(colour, Gloss::Plastic)
        .Stripes(acrossRays, 0.55f, 0.12f, colour.Lighter(0.35f));
}

Shape Fins(FishKind kind) {
    const Species species = SpeciesOf(kind);
    // `out` is measured from the body's edge. The negative values at a fin's roots sink them 0.3
    // or 0.4 into the body, so that no gap opens where it is attached.
    const auto edge = [kind](float y, float out) { return Vec2{Girth(kind, y) + out, y}; };
    const auto belly = [&](float y, float out) { return edge(y, out) * Vec2{-1, 1}; };
    // The notch lies at 8.2 less the fork, between tips at 8.6: at 7.5 for salmon and at 6.4 for
    // tuna.
    const Outline tail{{0.5, TailY},
                       {1.9, 6.6},
                       {2.8, 8.6},
                       {1.2, 8.2 - species.fork / 2},
                       {0, 8.2 - species.fork},
                       {-1.2, 8.2 - species.fork / 2},
                       {-2.8, 8.6},
                       {-1.9, 6.6},
                       {-0.5, TailY}};
    return Fin(kind, tail, Vec3::Forward) +
           Fin(kind,
               {edge(-3.4f, -0.3f), edge(-1.6f, species.crest), edge(0, 0.7f), edge(1.6f, 0.9f), edge(1.9f, -0.4f)},
               {0, 0.8, -0.6}) +
           Fin(kind, {belly(1.2f, -0.3f), belly(3.2f, 1.3f), belly(3.3f, -0.3f)}, {0, 0.6, 0.8}) +
           Fin(kind, {belly(-2.8f, -0.3f), belly(-0.9f, 1), belly(-1.2f, -0.3f)}, {0, 0.6, 0.8});
}

Shape Face(FishKind kind) {
    constexpr float EyeY = -6.1f;
    const Species species = SpeciesOf(kind);
    // The centre is at 82% of the head's half thickness, so the eye sits partly in the skin and
    // bulges from it.
    const Vec3 eyePlace{Girth(kind, EyeY) * Thinness * 0.82f, EyeY, 0.45};
    const Shape eye = Ellipsoid({0.3, 0.72, 0.72}, 12).Paint(Palette::White, Gloss::Liquid) +
                      Ellipsoid({0.2, 0.44, 0.44}, 10).Move(0.17f, -0.06f, 0).Paint(Palette::Ink, Gloss::Liquid) +
                      Sphere(0.12f, 6).Move(0.33f, 0.1f, -0.15f).Paint(Palette::White);
    const Shape lips =
        Torus(0.4f, 0.2f, 10, 6).Scale(0.8f, 1, 1.2f).Move(0, NoseY + 0.15f, 0).Paint(species.scales[1], Gloss::Fish);
    // The ring lies 0.15 inside the head's end and stands 8% wider than the body, which covers the
    // seam. It belongs to the face, so it leaves with the head.
    const Shape gill =
        Torus(Girth(kind, GillY - 0.15f), 0.16f, 20, 5).Scale(Thinness * 1.08f, 1, 1).Move(0, GillY - 0.15f, 0);
    return eye.Move(eyePlace).Mirrored() + lips + gill.Paint(species.fin, Gloss::Fish);
}

Shape Barrel(FishKind kind) {
    // The extra 0.4 runs into the tail fin, which starts at TailY, so that the two overlap.
    return Trunk(kind, GillY, TailY + 0.4f, 9);
}

/// The flat face along which a fillet leaves the bones.
Shape CutFace(FishKind kind, float inset, float thickness) {
    Outline half;
    // Ten steps of 0.95 lead from 5.2 down to -4.3. The margin of 0.01 lets the last point in when
    // rounding has carried y slightly past the gills.
    for (float y = TailY; y >= GillY - 0.01f; y -= (TailY - GillY) / 10) half.push_back({Girth(kind, y) - inset, y});
    return SideOn(Symmetric(half), thickness);
}

}  // namespace

Shape Head(FishKind kind) {
    // Scales start at the gills, so the head has none to lose and keeps nearly its full colour,
    // while the body's skin is paled by 0.5.
    return Skinned(Trunk(kind, NoseY, GillY, 7), kind, 0.05f) + Face(kind);
}

Shape UpperSkin(FishKind kind) {
    return Skinned(Barrel(kind), kind, 0.5f).Keep(Beyond({}, Vec3::Right));
}

Shape UpperFillet(FishKind kind) {
    // Slightly shrunk, and started 0.06 past the gills, so that the fillet stays inside the skin
    // that covers it until the skin is cut away.
    const Shape dome = Trunk(kind, GillY + 0.06f, TailY, 9).Scale(0.9f, 1, 0.94f).Keep(Beyond({}, Vec3::Right));
    return Fleshy(dome, kind);
}

Shape Bones(FishKind kind) {
    Shape bones = Capsule({0.16, GillY + 0.4, 0}, {0.1, TailY, 0}, 0.22f);
    // Each rib runs from one edge through the spine to the other, with its ends 0.8 nearer the
    // tail. The reach is 80% of the girth, so the ribs stay within the outline. The fins are added
    // here and to no other cut, so they leave with the bones.
    for (float y = GillY + 0.7f; y < TailY - 1.5f; y += 0.95f) {
        const float reach = Girth(kind, y + 0.8f) * 0.8f;
        bones += Tube({{0.1, y + 0.8, -reach}, {0.2, y, 0}, {0.1, y + 0.8, reach}}, {0.06f, 0.15f, 0.06f}, 5, 2);
    }
    return bones.Paint(Palette::Porcelain, Gloss::Ceramic) + Fins(kind);
}

Shape LowerFillet(FishKind kind) {
    // The face is inset by 0.04 so that its rim does not show through the skin around it.
    return Skinned(Barrel(kind), kind, 0.5f).Keep(Beyond({}, Vec3::Left)) + Fleshy(CutFace(kind, 0.04f, 0.16f), kind);
}

Shape Whole(FishKind kind) {
    return Head(kind) + Skinned(Barrel(kind), kind, 0.5f) + Fins(kind);
}

Shape Scale(FishKind kind, int tint) {
    const Color colour = SpeciesOf(kind).scales[tint];
    // `u` sweeps the rim from 200 to -20 degrees and `v` goes from the root to that rim. The plate
    // curves back at the sides and stands out more towards its free edge: z is about 0.11 at the
    // root and 0.19 at the middle of the rim.
    const auto plate = [](float u, float v) {
        const Vec2 rim = Vec2::Polar(200 - u * 220, 0.56f) + Vec2{0, 0.42};
        const Vec2 point = Math::Mix(Vec2{0, -0.05}, rim, v);
        return Vec3{point, 0.12f - point.x * point.x * 0.35f + point.y * 0.12f - v * v * v * 0.05f};
    };
    Shape scale = Sheet(plate, 6, 2);
    // The winding that Sheet gives decides which way the normals point, so one is tested and the
    // plate is flipped if it faces -z. ScalePlaces relies on a face towards +z.
    if (scale.vertices.back().normal.z < 0) scale = scale.Inverted();
    // Dark at the root and light at the edge, so that overlapping rows can be told apart.
    const auto shade = [colour](Vec3 p) {
        return Color::Lerp(colour * Color{0.68, 0.76, 0.9}, colour.Lighter(0.25f), p.y * 1.1f);
    };
    return scale.Glossy(Gloss::Liquid).Paint(shade);
}

std::vector<ScalePlace> ScalePlaces(FishKind kind) {
    constexpr float RowSpacing = 0.68f, ColumnSpacing = 0.94f;
    // A slice of the body is an ellipse, so x follows from z: with a girth of 2.5 and z = 1.5 it
    // is 2 * 0.42 = 0.84. The floor of 0 avoids the root of a negative number when z lies beyond
    // the edge.
    const auto skinAt = [kind](float y, float z) {
        const float girth = Girth(kind, y);
        return Vec3{std::sqrt(Math::Max(girth * girth - z * z, 0)) * Thinness, y, z};
    };
    std::vector<ScalePlace> places;
    for (int row = 0; GillY + row * RowSpacing < TailY - 0.9f; ++row) {
        const float y = GillY + row * RowSpacing, girth = Girth(kind, y + 0.4f);
        // Odd rows are shifted by half a column, so that their scales cover the gaps of the row
        // before. Even rows start at -3.76 and odd ones at -3.29, both outside the deepest fish at
        // 3.15; places off the body are then skipped.
        for (float z = (row % 2 * 0.5f - 4) * ColumnSpacing; z < girth - 0.22f; z += ColumnSpacing) {
            if (z < 0.22f - girth) continue;
            // The second point is 0.7 nearer the tail, with z shrunk as the girth shrinks, so the
            // scale follows the taper.
            const Vec3 root = skinAt(y, z), along = skinAt(y + 0.7f, z * Girth(kind, y + 0.7f) / Girth(kind, y)) - root;
            // This is the ellipse's normal, made square to `along`, so that the rotation turns the
            // face outward and the free edge exactly along the skin.
            const Vec3 outward = Vec3::ProjectOnPlane({root.x / (Thinness * Thinness), 0, z}, along);
            // With a girth of 2.5 the belly's tint ends at z = -0.9 and the back's begins at
            // 0.625.
            const int tint = z < -0.36f * girth ? 0 : z < 0.25f * girth ? 1 : 2;
            places.push_back({root, Quat::LookRotation(outward, along), tint});
        }
    }
    return places;
}

Shape Scaled(FishKind kind) {
    Shape scales;
    // A scale is turned about its root before it is moved, since the other order would swing it
    // round the origin. Mirrored then supplies the -x side.
    for (const ScalePlace& place : ScalePlaces(kind))
        scales += Scale(kind, place.tint).Turn(place.rotation).Move(place.position);
    return Whole(kind) + scales.Mirrored();
}

}  // namespace FishShapes
