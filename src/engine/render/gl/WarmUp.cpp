/*
 * Builds four small passes from one-triangle meshes and flat quads and has the painter draw them
 * at once. The passes differ in texture, wrapping, blending, shadow distance and ordering. Two
 * become images of their own, and two go together into one frame.
 */
#include "engine/render/gl/WarmUp.h"

#include "engine/render/DrawList.h"
#include "engine/render/gl/Painter.h"

namespace {

constexpr int Side = 8;
/// A software renderer compiles other code for targets whose sides are powers of two, which real ones are not.
constexpr int TargetSide = 12;

Pass NewPass() {
    return Pass(View{{0, 0, -2}, {}, true, {1, 1}, 1, 3});
}

void AddSpeck(Pass& pass, const MaterialPtr& material) {
    MeshData triangle;
    triangle.positions = {{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}};
    triangle.indices = {0, 1, 2};
    DrawList(pass).AddMesh(Mesh::Create(std::move(triangle)), {&material, 1}, {});
}

}  // namespace

void WarmUp(Painter& painter) {
    const TexturePtr clamped = Texture::Create(Image(Side, Side, Color::White));
    const TexturePtr repeating = Texture::Create(Image(Side, Side, Color::White), TextureWrap::Repeat);
    const MaterialPtr glass = Material::Lit();
    glass->blend = BlendMode::Transparent;

    Pass scene = NewPass();
    scene.shadowDistance = scene.view.farClip;
    // Null, clamped and repeating textures give three lit specks; the glass then adds a fourth
    // that blends.
    for (const TexturePtr& texture : {TexturePtr(), clamped, repeating})
        AddSpeck(scene, Material::Lit(Color::White, 1, texture));
    AddSpeck(scene, glass);

    Pass solidLayers = NewPass();
    AddSpeck(solidLayers, Material::Lit());

    Pass flatLayers = NewPass();
    flatLayers.ordered = true;
    // Each of the two passes gets an untextured and a textured quad: in `scene` they join the
    // meshes, in `flatLayers` they are all there is.
    for (Pass* pass : {&scene, &flatLayers}) {
        for (const TexturePtr& texture : {TexturePtr(), clamped})
            DrawList(*pass).AddQuad(texture, {{-1, -1}, {1, 1}}, Color::White);
    }

    // Differs from `solidLayers` in its shadow distance alone.
    Pass icon = NewPass();
    icon.shadowDistance = icon.view.farClip;
    AddSpeck(icon, Material::Lit());
    for (const Pass* pass : {&solidLayers, &icon}) painter.DrawImage(*pass, Color::Clear, TargetSide, TargetSide);
    const std::array frame{std::move(scene), std::move(flatLayers)};
    painter.DrawFrame(frame, Color::Clear, TargetSide, TargetSide);
}
