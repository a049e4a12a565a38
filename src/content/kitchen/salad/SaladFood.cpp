/*
 * Builds the table of choppable foods and the shape functions its rows point to. Cut patterns are
 * flat patches drawn in units where the food's radius is 1, while skin dressings and tops are
 * modelled at the food's own size. A row holds plain function pointers, so nothing is modelled
 * until a caller invokes `cut`, `dress` or `top`. Dressings receive one stretch of skin at a time,
 * still at its place along z, and from that position they pick their pattern, count and seed.
 */
#include "content/kitchen/salad/SaladFood.h"

using namespace Shapes;

namespace {

constexpr Color LeafGreen = Color::Hex(0x3F9E3C), Seed = Color::Hex(0x3A2A26);

// Cuts are stacked from flat patches, each layer a hair above the last.

Shape Patch(const Outline& outline, uint32_t rgb, int layer) {
    // Layer 3 lies 0.018 up. Patches of different colours that share a layer must not overlap,
    // since they would lie in one plane: the kiwi's core and seeds can both use 3 because the
    // seeds start at 0.42 - 0.07 = 0.35, outside the core's 0.26.
    return Flat(outline).Move(0, 0.006f * float(layer), 0).Paint(Color::Hex(rgb), 0.7f);
}

Shape Disc(float radius, uint32_t rgb, int layer) {
    return Patch(Circle(radius, radius > 0.5f ? 18 : 12), rgb, layer);
}

/// `count` ovals round the middle.
Shape Wreath(int count, float distance, Vec2 radii, uint32_t rgb, int layer) {
    // The oval is pushed out along z before it is ringed, so `radii.y` runs outwards and `radii.x`
    // sideways. A wreath reaches `distance + radii.y`: the pineapple's spokes end at 0.58 + 0.26 =
    // 0.84, inside its disc of 0.9.
    return Patch(Oval(radii.x, radii.y, radii.x > 0.1f ? 9 : 5), rgb, layer).Move(0, 0, distance).Ring(count);
}

Shape CucumberCut() {
    return Disc(0.9f, 0xC5E88A, 1) + Disc(0.6f, 0xE8F7C4, 2) + Wreath(6, 0.33f, {0.07, 0.16}, 0xA9CF6E, 3);
}

Shape TomatoCut() {
    return Disc(0.93f, 0xFF6B52, 1) + Wreath(5, 0.52f, {0.25, 0.27}, 0xD92E26, 2) +
           Wreath(10, 0.55f, {0.04, 0.08}, 0xFFD76A, 3);
}

Shape EggCut() {
    return Disc(0.94f, 0xFFFDF4, 1) + Disc(0.58f, 0xFFC93A, 2) + Disc(0.36f, 0xFFA41F, 3);
}

Shape FishCakeCut() {
    const auto spiral = [](float u, float v) {
        // Two turns, with `u` across the ribbon and `v` along it. The radius grows by 0.25 a turn
        // and the ribbon is 0.14 wide, which leaves 0.11 of white between the coils; the outer end
        // reaches 0.68.
        const Vec2 point = Vec2::Polar(v * 720, 0.04f + 0.5f * v + 0.14f * u);
        return Vec3{point.x, 0.012, point.y};
    };
    // The food's ribs cut its rim back to 1 - 0.16 = 0.84 in the grooves, so a disc of 0.8 stays
    // inside them.
    return Disc(0.8f, 0xFFFDF8, 1) + Sheet(spiral, 1, 24).Paint(Color::Hex(0xFF5C96), 0.5f);
}

Shape CarrotCut() {
    return Disc(0.9f, 0xFF9A3C, 1) + Patch(Star(7, 0.52f, 0.36f), 0xFFC470, 2) + Disc(0.2f, 0xFF9A3C, 3);
}

Shape OnionCut() {
    // Rings are made by covering: a purple disc of 0.72 under a pale one of 0.65 shows a ring 0.07
    // wide. Radii must shrink as the layers rise.
    return Disc(0.92f, 0xFBEAF5, 1) + Disc(0.72f, 0xB65BB0, 2) + Disc(0.65f, 0xFBEAF5, 3) + Disc(0.44f, 0xB65BB0, 4) +
           Disc(0.37f, 0xFBEAF5, 5) + Disc(0.14f, 0xD9E08A, 6);
}

Shape PepperCut() {
    // The pepper's four grooves lie on the x and z axes, so the eighth of a turn puts the chambers
    // into the lobes between them.
    return Wreath(4, 0.36f, {0.36, 0.34}, 0xC97C0A, 1).Turn(0, 45, 0) + Disc(0.24f, 0xFFF3C4, 2) +
           Wreath(7, 0.3f, {0.05, 0.07}, 0xFFFDF0, 3);
}

Shape WatermelonCut() {
    return Disc(0.93f, 0xE8F7C4, 1) + Disc(0.82f, 0xFF4D62, 2) + Wreath(9, 0.52f, {0.04, 0.08}, 0x3A2A26, 3);
}

Shape PineappleCut() {
    return Disc(0.9f, 0xFFD93F, 1) + Wreath(12, 0.58f, {0.035, 0.26}, 0xFFB81F, 2) + Disc(0.25f, 0xFFF3B0, 3);
}

Shape MushroomCut() {
    return Disc(0.9f, 0xFFF3DC, 1) + Wreath(12, 0.66f, {0.04, 0.18}, 0xDDB98A, 2);
}

Shape DurianCut() {
    return Disc(0.88f, 0xFFF8DC, 1) + Wreath(5, 0.48f, {0.23, 0.32}, 0xFFD24A, 2) +
           Wreath(5, 0.5f, {0.08, 0.14}, 0xB9773A, 3);
}

Shape CoconutCut() {
    return Disc(0.88f, 0xFFFDF8, 1) + Disc(0.6f, 0xDDEAF0, 2);
}

Shape KiwiCut() {
    return Disc(0.94f, 0x7CC432, 1) + Disc(0.58f, 0xB4E05A, 2) + Disc(0.26f, 0xF7F8C8, 3) +
           Wreath(12, 0.42f, {0.03, 0.07}, 0x3A2A26, 3);
}

/// Soft stripes that run along the body.
Shape Streaked(const Shape& skin, int stripes, Color dark, Color light) {
    return skin.Paint([=](Vec3 at) {
        // The angle is taken round z. A whole number of stripes makes the wave meet itself where
        // `atan2` jumps from 180 to -180 degrees. Waves below -0.3 are fully dark, those above 0.6
        // fully light.
        const float wave = std::cos(float(stripes) * std::atan2(at.x, at.y));
        return Color::Lerp(dark, light, Math::SmoothStep(-0.3f, 0.6f, wave));
    });
}

/// Seeded by where the stretch lies, so that no two slices look alike.
Shape Studded(const Shape& skin, const Shape& stud, float perUnitOfRadius) {
    const Bounds extent = skin.Extent();
    // The count follows the widest point of the stretch and is rounded down: near the pineapple's
    // middle, 8 * 1.3 gives 10 studs, while a thin tip gets few or none.
    return skin + skin.Scatter(stud, int(perUnitOfRadius * extent.max.x), 1 + int(extent.max.z * 10));
}

Shape Spike(float radius, float height, Color color) {
    // Four sides make a pyramid. Its base is sunk by 0.05 so that no gap opens over curved skin.
    return Lathe({{radius, -0.05}, {0, height}}, 4).Paint(color, 0.3f);
}

Shape CucumberSkin(const Shape& skin) {
    return Streaked(skin, 6, Color::Hex(0x2C7F38), Color::Hex(0x62B548));
}

Shape WatermelonSkin(const Shape& skin) {
    return Streaked(skin, 6, Color::Hex(0x1F6B35), Color::Hex(0x7BC95A));
}

Shape OnionSkin(const Shape& skin) {
    return Streaked(skin, 6, Color::Hex(0x8A3587), Color::Hex(0xB45AAE));
}

Shape CarrotSkin(const Shape& skin) {
    return skin.Stripes(Vec3::Forward, 0.83f, 0.07f, Color::Hex(0xE0660F), 0.2f);
}

Shape PineappleSkin(const Shape& skin) {
    return Studded(skin, Spike(0.36f, 0.2f, Color::Hex(0xF2B330)), 8);
}

Shape DurianSkin(const Shape& skin) {
    return Studded(skin, Spike(0.24f, 0.42f, Color::Hex(0xB5BE4A)), 9);
}

Shape CoconutSkin(const Shape& skin) {
    return Studded(skin.Mottle(Color::Hex(0x5E3620), 0.5f), Spike(0.05f, 0.22f, Color::Hex(0xB98552)), 4).Glossy(0.05f);
}

Shape KiwiSkin(const Shape& skin) {
    return skin.Mottle(Color::Hex(0x7E5A2C), 0.4f).Glossy(0.05f);
}

Shape MushroomSkin(const Shape& skin) {
    // In the mushroom's own length of 4 this is a share of 0.5875, within the flare of `toadstool`
    // between 0.54 and 0.6. Change the length or that profile and this must follow.
    constexpr float CapBegins = 2.35f;
    const Shape painted = skin.PaintIn(Beyond({0, 0, CapBegins}, Vec3::Forward), Palette::LanternRed);
    // A stretch that begins on the stem gets no spots, since they would scatter over the pale part
    // too.
    if (skin.Extent().min.z < CapBegins) return painted;
    return Studded(painted, Ellipsoid({0.24, 0.07, 0.24}, 6).Paint(Palette::White), 3);
}

Shape Stalk() {
    // Starts below the origin, so the foot is buried in the body.
    return Tube({{0, -0.2, 0}, {0.05, 0.4, 0}, {0.3, 0.8, 0}}, {0.24f, 0.15f}, 6, 2).Paint(LeafGreen);
}

/// Leaves that spread from the origin, `lean` degrees from upright.
Shape Tuft(int count, float length, float width, float lean) {
    return Extrude(Leaf(length, width), 0.08f).Turn(lean, 0, 0).Ring(count).Paint(LeafGreen, 0.4f);
}

Shape Calyx() {
    // At 92 degrees the leaves tip just past level and droop over the shoulder.
    return Stalk().Scale(0.7f) + Tuft(5, 1.15f, 0.45f, 92).Move(0, 0.06f, 0);
}

Shape Greens() {
    return Tuft(4, 1.6f, 0.55f, 22).Move(0, -0.15f, 0);
}

Shape Crown() {
    return (Tuft(6, 1.5f, 0.6f, 48) + Tuft(4, 2.1f, 0.55f, 16)).Move(0, -0.15f, 0);
}

Shape Sprout() {
    return Tuft(3, 0.9f, 0.25f, 14).Move(0, -0.15f, 0);
}

Shape CoconutEyes() {
    // The coconut's round end has dropped by about 0.07 at this distance from the axis, hence the
    // sinking of 0.08.
    return Ellipsoid({0.2, 0.1, 0.2}, 6).Move(0, -0.08f, 0.42f).Ring(3).Paint(Seed);
}

/// An outline with round ends; the higher `fullness`, the nearer it is to a cylinder.
Curve Plump(float fullness, float taper = 0) {
    std::vector<Vec2> keys;
    for (int i = 0; i <= 16; ++i) {
        // Cosine steps crowd the keys towards the ends, where the outline bends fastest: the first
        // step covers about 0.01 of the length, a middle one about 0.1.
        const float x = -Math::CosDeg(180.f * float(i) / 16);
        // Solves |x|^fullness + share^fullness = 1. At x = 0.6, a fullness of 2 gives 0.8 and 12
        // gives almost 1. The clamp keeps a rounding error below zero from turning the root into
        // NaN.
        const float share = std::pow(Math::Max(1 - std::pow(std::abs(x), fullness), 0), 1 / fullness);
        // A negative taper thickens the near end: the egg's -0.12 scales it towards 1.12 there and
        // 0.88 at the far end.
        keys.emplace_back((x + 1) / 2, share * (1 + taper * x));
    }
    return Curve::Smooth(keys);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep
// references to its rows, as the registered templates do. Rows that stop early take the defaults
// of `SaladFood`; those that need a later field must fill the ones before it with null or 0.
const std::vector<Kitchen::SaladFood>& Kitchen::AllSaladFoods() {
    using enum EmotionType;
    const auto hex = [](uint32_t rgb) { return Color::Hex(rgb); };
    const Curve root{{0, 0}, {0.03, 0.3}, {0.45, 0.75}, {0.88, 1}, {0.97, 0.75}, {1, 0}};
    // Ends at 0.1 rather than 0, which leaves a narrow neck for the sprout to grow from.
    const Curve bulb{{0, 0}, {0.04, 0.45}, {0.2, 0.86}, {0.42, 1}, {0.7, 0.8}, {0.88, 0.32}, {1, 0.1}};
    const Curve toadstool{{0, 0},    {0.03, 0.42}, {0.15, 0.52}, {0.54, 0.42}, {0.6, 0.97},
                          {0.66, 1}, {0.86, 0.75}, {0.97, 0.35}, {1, 0}};
    // Name, length, radius, profile, skin, juice, cut, dress, top, ribs and their depth, emotion, effect.
    static const std::vector<SaladFood> foods{
        {"Cucumber", 6, 1, Plump(5), Palette::Cucumber, hex(0xC5E88A), CucumberCut, CucumberSkin, Stalk},
        {"Tomato", 2.7f, 1.4f, Plump(2.4f), hex(0xF03A2C), hex(0xFF6B52), TomatoCut, nullptr, Calyx},
        {"Egg", 3.1f, 1.15f, Plump(2.1f, -0.12f), hex(0xFFF3DC), Palette::Egg, EggCut},
        {"FishCake", 4.4f, 1, Plump(12), hex(0xFFB3CE), Palette::Pink, FishCakeCut, nullptr, nullptr, 9, 0.16f},
        {"Carrot", 5.2f, 1, root, hex(0xFF8420), Palette::Orange, CarrotCut, CarrotSkin, Greens},
        {"Onion", 3.4f, 1.3f, bulb, hex(0x9C4399), hex(0xE9B8E4), OnionCut, OnionSkin, Sprout},
        {"Pepper", 3.6f, 1.35f, Plump(3.6f, 0.12f), hex(0xFFC21F), Palette::Yellow, PepperCut, nullptr, Stalk, 4, 0.17f,
         Pepper, "Pepper"},
        {"Watermelon", 4.4f, 1.6f, Plump(2.2f), hex(0x2E8F3A), hex(0xFF4D62), WatermelonCut, WatermelonSkin, Stalk, 0,
         0, Watermelon, "Watermelon"},
        {"Pineapple", 3.9f, 1.3f, Plump(3), hex(0xB9772A), Palette::Gold, PineappleCut, PineappleSkin, Crown, 0, 0,
         Pineapple, "Pineapple"},
        {"Mushroom", 4, 1.6f, toadstool, hex(0xFFF0D4), Palette::Cream, MushroomCut, MushroomSkin, nullptr, 0, 0,
         Mashroom, "Mashroom"},
        {"Durian", 3.9f, 1.35f, Plump(2.1f), hex(0x7F9A35), hex(0xFFD24A), DurianCut, DurianSkin, Stalk, 0, 0, Durian,
         "Durian"},
        {"Coconut", 3.1f, 1.45f, Plump(2), hex(0x8A5630), Palette::White, CoconutCut, CoconutSkin, CoconutEyes, 0, 0,
         Cocos, "Cocos"},
        {"Kiwi", 3.1f, 1.15f, Plump(2.5f), hex(0xA87C44), hex(0x9BD93F), KiwiCut, KiwiSkin, nullptr, 0, 0, Kiwi,
         "Kiwi"},
    };
    return foods;
}
