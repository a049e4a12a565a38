/*
 * Turns an ingredient into a sheet on a track, a curled sample and an icon, all from one table of
 * looks. Build finds the look, adds the strips that will be wound up, and then the decoration that
 * lies around them. The sheets and the samples take their texture from the same material, which
 * MaterialOf shares by ingredient name. The icon is taken of a sample by its template path, so
 * RegisterSamples has to come before IconOf.
 */
#include "content/rolling/sheets/Sheets.h"

#include "content/core/sounds/RollingSounds.h"
#include "content/kit/Effects.h"
#include "content/kit/Models.h"
#include "content/kit/Textures.h"
#include "content/rolling/sheets/SheetPatterns.h"
#include "content/rolling/sheets/StripMesh.h"
#include "engine/render/Icon.h"
#include "game/core/data/EnumNames.h"
#include "game/rolling/roll/Roll.h"
#include "game/rolling/sheets/ComplexSurface.h"
#include "game/rolling/sheets/NewRollingSurface.h"

namespace Sheets {
namespace {

struct Look {
    IngredientTypes type;
    Color (*pattern)(Vec2);
    /// Of its trails and spatters.
    Color color;
    float gloss;
    // Gives the sheet glitter, unless it is a bad one.
    bool isPrecious = false;
};

using enum IngredientTypes;

// One row for each ingredient that has a sheet, and the order in which Kinds lists them. An
// ingredient without a row makes LookOf throw. The table lives as long as the program, so lambdas
// may keep references to its rows.
constexpr Look Looks[] = {
    {Rice, SheetPatterns::Rice, Palette::Rice, Gloss::Rice},
    {Nori, SheetPatterns::Nori, Color::Hex(0x35603C), 0.35f},
    {Salmon, SheetPatterns::Salmon, Palette::Salmon, Gloss::Fish},
    {Avocado, SheetPatterns::Avocado, Palette::Avocado, 0.45f},
    {Cucumber, SheetPatterns::Cucumber, Color::Hex(0xB4E384), 0.7f},
    {Cheese, SheetPatterns::Cheese, Palette::Egg, 0.3f},
    {Tobico, SheetPatterns::Tobico, Palette::Roe, Gloss::Fish},
    {Sesame, SheetPatterns::Sesame, Color::Hex(0xEBCB94), Gloss::Rice},
    {Shrimp, SheetPatterns::Shrimp, Color::Hex(0xFFA585), 0.6f},
    {Octopus, SheetPatterns::Octopus, Color::Hex(0xEE7C9C), Gloss::Fish},
    {Foil, SheetPatterns::Foil, Palette::Steel, Gloss::Metal},
    {Gold, SheetPatterns::Gold, Palette::Gold, Gloss::Metal, true},
    {Diamonds, SheetPatterns::Diamonds, Color::Hex(0xA8E6FF), Gloss::Liquid, true},
    {Ruby, SheetPatterns::Ruby, Color::Hex(0xFF3F66), Gloss::Liquid, true},
    {Coins, SheetPatterns::Coins, Palette::Yellow, Gloss::Metal, true},
    {Cash, SheetPatterns::Cash, Color::Hex(0x56B877), Gloss::Cloth, true},
    {Necklace, SheetPatterns::Necklace, Color::Hex(0xF3E4F5), Gloss::Ceramic, true},
};

constexpr int PatternSize = 256;

const Look& LookOf(IngredientTypes type) {
    const auto found = std::ranges::find(Looks, type, &Look::type);
    if (found == std::end(Looks)) throw std::invalid_argument(fmt::format("There is no {} sheet", EnumName(type)));
    return *found;
}

/// The pattern as if its light parts stood out, lit from the far left. Glossy ones get a highlight on that side.
Color InRelief(const Look& look, Vec2 uv) {
    // About 1.3 by 2.3 pixels of the finished texture. A point lighter than its neighbour on this
    // side faces the light: with brightness 0.8 against 0.7 the slope is 0.5, and a gloss of 0.6
    // then mixes in 0.5 * 0.36 = 0.18 of white.
    constexpr Vec2 ToLight{-0.005, 0.009};
    const auto height = [](Color color) { return (color.r + color.g + color.b) / 3; };
    const Color flat = look.pattern(uv);
    // Wrapped, so that the relief carries on across the edge of the tile.
    const Color beside = look.pattern({Math::Repeat(uv.x + ToLight.x, 1), Math::Repeat(uv.y + ToLight.y, 1)});
    const float slope = Math::Clamp((height(flat) - height(beside)) * 5, -1, 1);
    if (slope > 0) return Color::Lerp(flat, Color::White, slope * (0.15f + 0.35f * look.gloss));
    // Multiplying the colour by itself darkens it and deepens its hue, where mixing in black would
    // turn it grey.
    return Color::Lerp(flat, flat * flat * Color::Hex(0xE6D8CE), -slope * 0.55f);
}

MaterialPtr MaterialOf(const Look& look) {
    return Resources::Shared(fmt::format("Sheet {}", EnumName(look.type)), [&] {
        MaterialPtr material = Material::Custom("roll_up", Color::White, look.gloss);
        material->SetMainTexture(Textures::Pattern(PatternSize, [&look](Vec2 uv) { return InRelief(look, uv); }));
        return material;
    });
}

/// Red and white kerbs on both sides, from the origin back along -z.
Shape WarningKerbs(float length) {
    const Shape kerb = Shapes::Box({0.42, 0.2, length}, 0.1f, 1).Paint(Palette::LanternRed, Gloss::Plastic);
    // The kerb is centred 0.42 outside the sheet and is 0.42 wide, which leaves a gap of 0.21.
    return kerb.Stripes({1, 0, 1}, 1.3f, 0.45f, Palette::White).Move(Width / 2 + 0.42f, 0.08f, -length / 2).Mirrored();
}

/// The dark line under the sides of a sheet, which lifts it off the mat; from the origin back along -z.
Shape EdgeShade(float length) {
    const Shape line = Shapes::Flat({{-0.1, -length}, {0.16, -length}, {0.16, 0}, {-0.1, 0}});
    return line.Move(Width / 2, 0.03f, 0).Paint(Color::Hex(0x7C4A26)).Mirrored();
}

/// The node that shrinks towards the sheet's far end as it is used up.
Node& AddDecoration(ComplexSurface& sheet, float length) {
    sheet.fxRoot = sheet.Self().AddChild("Decoration");
    // What hangs here is drawn back along -z, so scaling the node keeps the far end in place. At a
    // length of 20, a scale of 0.25 leaves the stretch from 15 to 20.
    return sheet.fxRoot->AddChild("FarEnd", {0, 0, length}).AddChild("Remainder");
}

void AddGlitter(Node& decoration, float length) {
    ParticleSystem& glitter = Effects::Sparkles(decoration.AddChild("Glitter", {0, 0.3, -length / 2}), 1.6f);
    glitter.shape = ParticleShape::Box({Width, 0.3, length});
    glitter.cameraOffset = 0.6f;
    // In step with the length, so that long and short sheets glitter equally densely.
    glitter.rate = length;
}

/// A short sheet whose far end has begun to roll up.
Shape Sample() {
    constexpr float Flat = 2.7f, Curl = 0.8f;
    // The slices give the warp points to bend; without them the long faces would stay straight.
    const Shape sheet = Shapes::Box({3.4, 0.22, 7}, 0.1f, 1).Move(0, 0, 3.5f).Slice(Vec3::Forward, 0.3f);
    // The mapping is laid on before the warp, so the pattern follows the curl. It has the same
    // scale as on a real sheet, a tile to each Width.
    return sheet.PlanarUv({1 / Width, 0, 0}, {0, 0, 1 / Width}, {0.5, 0}).Paint(Color::White, 1).Warp([](Vec3 p) {
        if (p.z < Flat) return p;
        // At the start of the curl the turn is 0 and the point stays where it was, so the flat
        // part joins without a step. The end, at z = 7, has turned 4.3 / 0.8 = 5.4 radians, and
        // the radius has shrunk by 0.27 to form a spiral.
        const float turn = (p.z - Flat) / Curl, radius = Curl - p.y - turn * 0.05f;
        return Vec3{p.x, Curl - radius * std::cos(turn), Flat + radius * std::sin(turn)};
    });
}

std::string SamplePath(IngredientTypes type) {
    return fmt::format("Rolling/Samples/{}", EnumName(type));
}

}  // namespace

std::vector<IngredientTypes> Kinds() {
    std::vector<IngredientTypes> kinds;
    for (const Look& look : Looks) kinds.push_back(look.type);
    return kinds;
}

ComplexSurface& Build(Node& node, IngredientTypes type, float length, bool isBad) {
    const Look& look = LookOf(type);
    auto& sheet = node.Add<ComplexSurface>();
    sheet._ingredientType = type;
    sheet.surafeceColor = look.color;
    sheet.isBad = isBad;
    sheet.rollSfxOverride = RollingSounds::Of(type);
    for (int strip = 0; strip < Roll::PieceCount; ++strip) {
        // The strips stand at -1.5, -0.5, 0.5 and 1.5. Their meshes are built around their own
        // middle and rely on this shift to meet at the borders.
        const Vec3 place{strip - 1.5, 0, 0};
        Node& part = AddModel(node, "Strip", StripMesh(strip, length), place, MaterialOf(look));
        part.Require<MeshRenderer>().castShadows = false;
        part.Add<NewRollingSurface>().restingMesh = RestingStripMesh(strip, length);
    }
    // Comes after the strips exist and before the decoration is added.
    sheet.CalcBounds();

    Node& decoration = AddDecoration(sheet, length);
    // The length and the flag are captured by value, so the builder does not depend on this call's
    // variables.
    SetModel(decoration, [length, isBad] { return isBad ? WarningKerbs(length) : EdgeShade(length); }).castShadows =
        false;
    if (look.isPrecious && !isBad) AddGlitter(decoration, length);
    return sheet;
}

void RegisterSamples() {
    for (const Look& look : Looks) {
        Resources::RegisterTemplate(SamplePath(look.type), [&look](Node& root) {
            SetModel(root, Sample, Material::Lit(Color::White, look.gloss, MaterialOf(look)->MainTexture()));
        });
    }
}

SpritePtr IconOf(IngredientTypes type) {
    const IconStyle style{.width = 160, .height = 160, .pitch = 48, .yaw = -28, .margin = 0.02f};
    return Sprite::FromTexture(Icon::Of(SamplePath(type), style));
}

}  // namespace Sheets
