/*
 * Turns a node into a slab of fish that can be sliced, and registers the guide line it names.
 * AddSlab paints the flesh by formula, puts renderer, physics and Slice on the node, and returns
 * the Slice for its caller to finish. The slab knows its guide line by template name only, and the
 * line knows its burst the same way, so RegisterGuideLine supplies both names. SectionSpacing and
 * LineWidth feed both slab and line, which keeps the two in step.
 */
#include "content/fish/sashimi/Slabs.h"

#include "content/fish/FishStage.h"
#include "content/kit/Effects.h"
#include "content/kit/Textures.h"
#include "game/core/data/EnumNames.h"
#include "game/fish/sashimi/Slice.h"
#include "game/fish/sashimi/SliceLine.h"
#include "game/fish/sashimi/SliceRender.h"

namespace {

constexpr float SectionSpacing = 0.2f, SlabWidth = 1.5f;
/// The knife may stray a third of this from the line.
constexpr float LineWidth = 0.8f;
/// A texture covers this much of a slab's length, with this many flakes.
constexpr float TileLength = 3.2f;
// Must stay a whole number, or the flakes would not meet where the texture repeats.
constexpr int FlakesPerTile = 4;

/// `flake` is a whole number on each line of fat.
Color FleshAt(FishKind kind, float flake) {
    const Flesh flesh = FleshOf(kind);
    // Distance to the nearest line of fat, from 0 on it to 0.5 midway: a flake of 2.9 gives 0.1.
    const float fromLine = std::abs(flake - std::round(flake));
    const float lineWidth = kind == FishKind::Salmon ? 0.1f : 0.06f;
    const Color meat = Color::Lerp(flesh.light, flesh.deep, Math::SmoothStep(0, 0.45f, fromLine));
    // For salmon the fat is pure up to 0.04 from the line and gone at 0.1.
    return Color::Lerp(flesh.fat, meat, Math::SmoothStep(lineWidth * 0.4f, lineWidth, fromLine));
}

/// A wet light along an edge, which makes it look rounded.
Color WithRim(Color colour, float fromEdge) {
    return colour.Lighter(0.35f * (1 - Math::SmoothStep(0, 0.07f, fromEdge)));
}

/// Arched flakes, over a band of silver skin at the bottom.
Color SideAt(FishKind kind, Vec2 uv) {
    // The terms in uv.y bend the flakes: from bottom to top they drift by 1.1 + 1.5 = 2.6 flakes.
    const Color flesh = FleshAt(kind, uv.x * FlakesPerTile + uv.y * 1.1f + uv.y * uv.y * 1.5f);
    const Color skin = Color::Lerp(Color::Hex(0x7FA6C9), Color::Hex(0xEAF4FB), uv.y / 0.19f);
    // The skin's edge waves between 0.162 and 0.178, in whole waves per tile so that it joins up
    // at the repeat.
    const float border = 0.17f + 0.008f * std::sin(uv.x * Math::Tau * FlakesPerTile);
    // Only the top edge gets the rim. Doubling the distance halves its width, to 0.035 of the
    // height.
    return WithRim(Color::Lerp(skin, flesh, Math::SmoothStep(border, border + 0.02f, uv.y)), (1 - uv.y) * 2);
}

Color TopAt(FishKind kind, Vec2 uv) {
    const float fromMiddle = std::abs(uv.y - 0.5f);
    return WithRim(FleshAt(kind, uv.x * FlakesPerTile + 2.6f + uv.y * 0.9f + fromMiddle * fromMiddle * 1.6f),
                   0.5f - fromMiddle);
}

MaterialPtr FleshMaterial(FishKind kind, const char* face, Color (*colorAt)(FishKind, Vec2)) {
    // The key holds fish and face because colorAt is not part of it: a new painter needs a face
    // name of its own.
    return Resources::Shared(fmt::format("Slab/{}/{}", EnumName(kind), face), [=] {
        MaterialPtr material = Material::Lit(Color::White, Gloss::Fish,
                                             Textures::Pattern(256, [=](Vec2 uv) { return colorAt(kind, uv); }));
        material->SetTextureScale({1 / TileLength, 0.99});
        material->SetGlow(0.08f);
        return material;
    });
}

/// A bold dash on a pale band, which shows how far the knife may stray.
MaterialPtr DashMaterial() {
    return Resources::Shared("Slab/Dash", [] {
        constexpr const char* Dash = R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="64">
            <rect width="32" height="64" fill="#27407A" fill-opacity="0.5"/>
            <rect x="4" y="22" width="24" height="20" rx="8" fill="#FFFFFF"/></svg>)";
        return Material::Unlit(Color::White, Texture::FromSvg(Dash, 32, 64), BlendMode::Transparent);
    });
}

void BuildGuideLine(Node& root) {
    MeshRenderer::AddTo(root, nullptr, DashMaterial());
    auto& line = root.Add<SliceLine>();
    line.offset = SectionSpacing * 1.02f;
    // Half of the curveWidth that AddSlab sets: 0.4 against 0.8.
    line.sizeY = LineWidth / 2;
    line.sizeZ = line.offset;
    line.particle = "Fish/Effects/Dash";
}

void BuildDashBurst(Node& root) {
    auto& burst = Effects::Burst(root, ParticleSprite::Star, 2, Palette::Gold);
    burst.startSpeed = {1.2, 2.6};
    burst.startSize = {0.25, 0.42};
    burst.startLifetime = {0.3, 0.5};
    burst.gravity = 6;
    burst.spin = {-200, 200};
    burst.sizeOverLife = Effects::Pop();
}

}  // namespace

Slice& AddSlab(Node& node, FishKind kind) {
    using enum SliceRender::UVType;
    node.layer = FishStage::ToolLayer();
    node.Add<MeshRenderer>();
    auto& render = node.Add<SliceRender>();
    render.rightLeft = {FleshMaterial(kind, "Side", SideAt), Tilling, Streach};
    render.topBottom = {FleshMaterial(kind, "Top", TopAt), Tilling, Streach};
    // The cut ends reuse the side's material, so they show the same flakes and skin.
    render.frontBack = render.rightLeft;
    node.Add<SlicePhysic>();

    auto& slab = node.Add<Slice>();
    slab.spaceSegments = SectionSpacing;
    slab.width = SlabWidth;
    slab.curveWidth = LineWidth;
    slab.linePrefab = "Fish/GuideLine";
    return slab;
}

void RegisterGuideLine() {
    Resources::RegisterTemplate("Fish/GuideLine", BuildGuideLine);
    Resources::RegisterTemplate("Fish/Effects/Dash", BuildDashBurst);
}
