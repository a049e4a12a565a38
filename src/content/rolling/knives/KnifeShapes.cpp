/*
 * Models the six knives from simple solids, in the frame that the header sets out. Metal blades
 * are side outlines that Profile thickens, and on several of them a function of position, painted
 * where it is negative, marks the honed edge. Blade picks a builder by the kind's number, and
 * AddBlade hangs the result on a node, with a separate chain for the chainsaw.
 */
#include "content/rolling/knives/KnifeShapes.h"

#include "content/kit/Models.h"
#include "content/kit/Textures.h"
#include "game/rolling/cutting/ChainsawKnife.h"

using namespace Shapes;

namespace KnifeShapes {
namespace {

constexpr Color Honed = Color::Hex(0xF6FBFF), BlueSteel = Color::Hex(0x93ABC9), Skin = Color::Hex(0xFFC9A0);

/// A side view, whose x is the knife's z, made `width` thick.
Shape Profile(const Outline& side, float width, float bevel) {
    // Extrude leaves the outline in x and y with its thickness along z; the turn brings the
    // outline's x onto z and the thickness onto x.
    return Extrude(side, width, bevel, 1).Turn(0, -90, 0);
}

Shape AlongZ(const Shape& upright) {
    return upright.Turn(90, 0, 0);
}

/// A stud that shows on both sides.
Shape Rivet(float z, float y, float width, float radius = 0.13f) {
    // The cylinder is laid along x and shows where it is longer than the part is thick: 0.19
    // through a 0.16 blade stands out by 0.015 on both sides.
    return Cylinder(radius, width, radius * 0.3f, 8).Turn(0, 0, 90).Move(0, y, z).Paint(Palette::Gold, Gloss::Metal);
}

Shape ChefsKnife() {
    const Outline side{{-3.5, 0}, {0.2, 0}, {1.6, 0.2}, {2.8, 0.65}, {3.9, 1.45}, {2.9, 1.9}, {1.4, 2.15}, {-3.5, 2.2}};
    // The honed band is 0.5 high as far as z = 0 and then climbs with the curve of the edge: at z
    // = 2 its top is at 0.5 + 4 * 0.075 = 0.8. Without the clamp the square would lift it towards
    // the handle as well.
    const auto bevel = [](Vec3 p) { return p.y - 0.5f - Math::Max(p.z, 0) * Math::Max(p.z, 0) * 0.075f; };
    const Shape blade = Profile(side, 0.16f, 0.06f).Slice(Vec3::Forward, 0.8f).Paint(Palette::Steel, Gloss::Metal);
    const Shape collar = Box({0.74, 1.02, 0.6}, 0.2f).Move(0, 1.72f, -3.7f).Paint(Palette::Ink, Gloss::Ceramic);
    const Shape handle = Box({0.72, 1, 3.6}, 0.3f).Move(0, 1.72f, -5.6f).Paint(Palette::LanternRed, Gloss::Ceramic);
    const Shape mark = Rivet(-2.6f, 1.5f, 0.19f, 0.28f).Paint(Palette::Indigo, Gloss::Metal);
    return blade.Fade({0, 0.6, 0}, {0, 2.4, 0}, BlueSteel).PaintIn(bevel, Honed) + collar + handle + mark +
           Rivet(-5.7f, 1.72f, 0.78f).Row(3, {0, 0, 1});
}

Shape HuntingKnife() {
    Outline side{{-3.5, 0.5}, {-3.1, 0},  {1, 0},      {2.4, 0.35}, {3.4, 1.1},
                 {3.9, 2.1},  {2.7, 1.7}, {1.4, 1.75}, {0.6, 2.05}};
    // Continues the outline backwards along the spine, so z must keep falling. The fifth tooth
    // ends at -2.45; a sixth would start at -2.9, where the closing points begin.
    for (int tooth = 0; tooth < 5; ++tooth) {
        side.push_back({0.1 - tooth * 0.6, 2.05});
        side.push_back({-0.05 - tooth * 0.6, 1.72});
    }
    side.insert(side.end(), {{-2.9, 2.05}, {-3.5, 2.05}});
    // Climbs from z = 0.8 on: the band's top is at 0.55 before that, and at 0.55 + 4 * 0.17 = 1.23
    // when z is 2.8.
    const auto bevel = [](Vec3 p) { return p.y - 0.55f - std::pow(Math::Max(p.z - 0.8f, 0), 2.f) * 0.17f; };
    // Blued towards the spine, and bright steel towards the edge, so that it never reads as a dark slab.
    const Shape blade = Profile(side, 0.2f, 0.05f)
                            .Slice(Vec3::Forward, 0.8f)
                            .Paint(BlueSteel, Gloss::Metal)
                            .Fade({0, 0.7, 0}, {0, 1.9, 0}, Color::Hex(0x5F7499));
    // Nothing is cut out of the steel: a bar 0.23 wide passes through the 0.2 blade and shows as a
    // strip on both faces.
    const Shape groove = Box({0.23, 0.18, 3.4}, 0.08f, 1).Move(0, 1.2f, -1.1f).Paint(Palette::Indigo, Gloss::Metal);
    const Shape guard = Tube({{0, 0, -3.4}, {0, 0.6, -3.7}, {0, 2, -3.7}, {0, 2.7, -3.4}}, {0.2f, 0.33f, 0.2f});
    const Shape grip = Tube({{0, 1.4, -3.9}, {0, 1.45, -5.3}, {0, 1.2, -7}}, {0.46f, 0.6f, 0.46f}, 10)
                           .Paint(Palette::DarkWood, 0.4f)
                           .Stripes(Vec3::Forward, 0.62f, 0.18f, Palette::Cream);
    const Shape pommel = Sphere(0.6f, 10).Move(0, 1.12f, -7.3f);
    return blade.PaintIn(bevel, Honed) + groove + grip + (guard + pommel).Paint(Palette::Gold, Gloss::Metal);
}

Shape Katana() {
    // The wave repeats every 2 * pi / 5, about 1.26 along z, between heights 0.32 and 0.52. Slices
    // of 0.3 give it about four steps per wave; much wider ones would lose its shape.
    const auto temperLine = [](Vec3 p) { return p.y - 0.42f - 0.1f * std::sin(p.z * 5); };
    const Shape blade = Profile({{-3.5, 0}, {3.9, 0}, {4.6, 0.35}, {5, 1}, {-3.5, 1}}, 0.16f, 0.06f)
                            .Slice(Vec3::Forward, 0.3f)
                            .Paint(BlueSteel, Gloss::Metal)
                            .PaintIn(temperLine, Honed);
    const Shape fittings = AlongZ(Cylinder(1.05f, 0.22f, 0.08f, 14)).Scale(0.8f, 1, 1).Move(0, 0.5f, -3.7f) +
                           Box({0.3, 1.1, 0.6}, 0.1f, 1).Move(0, 0.5f, -3.3f) +
                           Box({0.74, 1, 0.5}, 0.22f).Move(0, 0.5f, -7.5f);
    // The turn about x stands the square on its corner in side view. At 0.7 wide it passes through
    // the 0.66 hilt and shows on both sides.
    const Shape diamond = Box({0.7, 0.38, 0.38}, 0.05f, 1).Turn(45, 0, 0).Paint(Palette::Cream);
    const Shape hilt = Box({0.66, 0.92, 3.7}, 0.28f).Paint(Palette::Indigo, Gloss::Cloth) + diamond.Row(4, {0, 0, 0.8});
    const Shape tassel = Tube({{0, 0.5, -7.7}, {0, 0.4, -8.2}, {0, -0.3, -8.4}}, {0.07f, 0.08f, 0.26f}, 6);
    // Applied to the finished sword, so that blade, guard and hilt share one curve and stay
    // joined. The lift grows with the square of z: 0 at the middle and 0.45 at z = 5.
    const auto curve = [](Vec3 p) { return p.WithY(p.y + p.z * p.z * 0.018f); };
    return (blade + fittings.Paint(Palette::Gold, Gloss::Metal) + hilt.Move(0, 0.5f, -5.55f) +
            tassel.Paint(Palette::LanternRed))
        .Warp(curve);
}

/// A karate chop, little finger down.
Shape ChoppingHand() {
    // Palm, wrist and thumb melt together as one clay body. The fingers are added as capsules
    // outside the blend, so the creases between them stay.
    Clay hand = Clay().Paint(Skin, Gloss::Skin).Blend(0.5f).Block({0, 1.5, -1.3}, {1, 3, 3.4}, 0.48f);
    hand.Limb({0, 1.5, -2.6}, {0, 1.6, -4.2}, 0.9f, 0.85f);
    hand.Limb({0, 2.6, -2.2}, {0.1, 3.6, -1}, 0.55f, 0.42f).Limb({0.1, 3.6, -1}, {0.1, 3.75, 0}, 0.42f, 0.38f);
    Shape fingers;
    const float tips[] = {2.2f, 3, 3.3f, 2.9f};
    for (int i = 0; i < 4; ++i) {
        // Centres 0.735 apart with a radius of 0.41 make neighbours overlap by 0.085, so no gap
        // opens. The lowest centre, at 0.4, puts that finger's underside on the cutting edge.
        const float y = 0.4f + i * 0.735f;
        fingers += Capsule({0, y, -0.4}, {0, y, tips[i]}, 0.41f).Paint(Skin, Gloss::Skin);
    }
    // The cuff is painted before the sleeve is moved, so its limit of 0.8 is in the sleeve's own
    // space, where the front end is at 1.6. After the move the band covers z from -4.5 to -3.7.
    const Shape sleeve = AlongZ(Cylinder(1.4f, 3.2f, 0.3f, 14).Taper(1.12f, 1)).Paint(Palette::White, Gloss::Cloth);
    return (hand.Mesh(600) + fingers +
            sleeve.PaintIn(Beyond({0, 0, 0.8}, Vec3::Forward), Palette::Indigo).Move(0, 1.6f, -5.3f))
        .Occlude(0.5f);
}

Outline ChainsawBar(float radius) {
    Outline side{{-4, 0.95 - radius}};
    for (const Vec3& point : Arc(radius, -90, 90)) side.push_back({point.x + 2.9, point.y + 0.95});
    side.push_back({-4, 0.95 + radius});
    return side;
}

Shape Chainsaw() {
    const Shape bar = Profile(ChainsawBar(0.72f), 0.26f, 0.05f).Paint(Palette::Steel, Gloss::Metal);
    const Shape motor = Box({1.9, 2.5, 3.3}, 0.55f, 3)
                            .Move(0, 1.3f, -5)
                            .Paint(Palette::Orange, Gloss::Plastic)
                            .PaintIn(Below(0.6f), Palette::Charcoal);
    const Shape starter =
        Rivet(-5.2f, 1.45f, 2.1f, 0.7f).Paint(Palette::Cream, Gloss::Plastic) + Rivet(-5.2f, 1.45f, 2.25f, 0.25f);
    const Shape handles =
        Tube({{0, 2.3, -5.9}, {0, 2.5, -7.3}, {0, 1.3, -8.1}, {0, 0.5, -7.7}, {0, 0.4, -6.2}}, 0.24f) +
        Tube(Arc(1.3f, -35, 215), 0.19f, 8, 2).Scale(1, 1.4f, 1).Move(0, 1.7f, -4.1f);
    const Shape flash = Profile({{-2.6, 0.7}, {1.6, 0.7}, {2, 1.2}, {-2.2, 1.2}}, 0.3f, 0).Paint(Palette::LanternRed);
    return bar + flash + motor + starter + handles.Paint(Palette::Charcoal, Gloss::Plastic) +
           Rivet(2.9f, 0.95f, 0.34f, 0.2f);
}

/// Its u runs along the bar, one way at the top and the other at the bottom.
Shape Chain() {
    // Thinner than the bar, 0.16 against 0.26, so the bar's faces cover all but the rim. White
    // leaves the colouring to the link texture.
    Shape chain = Profile(ChainsawBar(0.95f), 0.16f, 0).Paint(Color::White, Gloss::Metal);
    // Split at the bar's middle height, so that one shift of u moves the two runs in opposite
    // directions, as a chain going round does.
    const Shape lower = chain.Keep(Below(0.95f)).PlanarUv({0, 0, 0.5}, Vec3::Up);
    return lower + chain.Keep(Above(0.95f)).PlanarUv({0, 0, -0.5}, Vec3::Up);
}

MaterialPtr ChainMaterial() {
    return Resources::Shared("ChainsawChain", [] {
        // Four links fit in one unit of u, and u changes by 0.5 per unit of z, so a link comes
        // every 0.5 along the bar and 0.225 of it is bright.
        const auto linkAt = [](Vec2 uv) { return Math::Repeat(uv.x * 4, 1) < 0.45f ? Honed : Palette::Charcoal; };
        return Material::Lit(Color::White, 1, Textures::Pattern(64, linkAt));
    });
}

Shape GuillotineBlade() {
    // The edge rises by 0.74 over a length of 7.4, and the bevel has the same slope of 0.1, so the
    // honed band stays 0.45 high from end to end.
    const auto bevel = [](Vec3 p) { return p.y - 0.45f - (p.z + 3.7f) * 0.1f; };
    const Shape blade = Profile({{-3.7, 0}, {3.7, 0.74}, {3.7, 2.1}, {-3.7, 2.1}}, 0.16f, 0.06f);
    // Reaches z = -3.8 and 3.8, which is 0.05 into the posts, so no gap shows between them and the
    // weight.
    const Shape weight = Box({0.6, 0.8, 7.6}, 0.2f).Move(0, 2.3f, 0).Paint(Palette::Indigo, Gloss::Ceramic);
    const Shape ring = Torus(0.36f, 0.1f, 10, 6).Turn(0, 0, 90).Move(0, 2.9f, 0).Paint(Palette::Gold, Gloss::Metal);
    return blade.Paint(BlueSteel, Gloss::Metal).PaintIn(bevel, Honed) + weight + ring +
           Rivet(0, 2.3f, 0.7f, 0.17f).Row(5, {0, 0, 1.5});
}

}  // namespace

std::string ItemName(Kind kind) {
    // Indexed by the kind's number: a new kind needs an entry here, in Builders and in AllKinds,
    // and the first two must follow the order of the enum.
    constexpr const char* Names[] = {"K_Default", "K_Hunter", "K_Samurai", "K_Hand", "K_Chainsaw", "K_Guillotine"};
    return Names[int(kind)];
}

Shape Blade(Kind kind) {
    constexpr Shape (*Builders[])() = {ChefsKnife, HuntingKnife, Katana, ChoppingHand, Chainsaw, GuillotineBlade};
    return Builders[int(kind)]();
}

Shape GuillotineFrame() {
    const Shape post = Box({0.8, 7.2, 0.7}, 0.18f).OnFloor().Paint(Palette::DarkWood, 0.4f) +
                       Box({1.5, 0.6, 1.1}, 0.22f).OnFloor().Paint(Palette::LanternRed, Gloss::Ceramic) +
                       Rivet(0, 7.1f, 1.15f, 0.22f);
    const Shape beam = Box({1, 0.9, 9.6}, 0.25f).Paint(Palette::LanternRed, Gloss::Ceramic) +
                       Rivet(0, 0.45f, 0.5f, 0.7f) + Rivet(0, 0.45f, 1.1f, 0.2f);
    // Row centres its copies, hence posts at -4.1 and 4.1. The beam's underside is at 7.1 - 0.45 =
    // 6.65; with the blade raised by 3.6 the weight's top is at 6.3, which leaves 0.35 for a
    // wind-up.
    return post.Row(2, {0, 0, 8.2}) + beam.Move(0, 7.1f, 0);
}

Node& AddBlade(Node& parent, Kind kind) {
    Node& blade = AddModel(parent, "Blade", [kind] { return Blade(kind); });
    // A node of its own because it has a different material, and a child of the blade so that
    // every cut carries it along.
    if (kind == Kind::Chainsaw) AddModel(blade, "Chain", Chain, {}, ChainMaterial()).Add<ChainsawKnife>();
    return blade;
}

}  // namespace KnifeShapes
