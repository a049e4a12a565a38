/*
 * Builds materials from presets and packs the main texture's scale and offset into one vector
 * property. Unlit and Custom start from Lit and then change what differs. The setters for scale
 * and offset read the vector back first, so that changing one keeps the other.
 */
#include "engine/render/Material.h"

namespace {

constexpr std::string_view ScaleAndOffset = "_MainTex_ST";

}  // namespace

Material::Material() {
    // A property that was never set reads as zero, which here would mean clear black and a texture
    // scale of 0.
    SetMainColor(Color::White);
    SetVector(ScaleAndOffset, Vec4{1, 1, 0, 0});
}

MaterialPtr Material::Lit(const Color& color, float gloss, TexturePtr texture) {
    auto material = std::make_shared<Material>();
    material->SetMainColor(color);
    material->SetGloss(gloss);
    material->SetMainTexture(std::move(texture));
    return material;
}

MaterialPtr Material::Unlit(const Color& color, TexturePtr texture, BlendMode blend) {
    MaterialPtr material = Lit(color, 0, std::move(texture));
    material->lit = false;
    material->blend = blend;
    material->doubleSided = blend != BlendMode::Opaque;
    return material;
}

MaterialPtr Material::Custom(std::string_view shaderName, const Color& color, float gloss) {
    MaterialPtr material = Lit(color, gloss);
    material->shader = Shader::Load(shaderName);
    return material;
}

Vec2 Material::TextureOffset() const {
    const Vec4 both = GetVector(ScaleAndOffset);
    return {both.z, both.w};
}

void Material::SetTextureOffset(const Vec2& offset) {
    const Vec4 both = GetVector(ScaleAndOffset);
    SetVector(ScaleAndOffset, Vec4{both.x, both.y, offset.x, offset.y});
}

void Material::SetTextureScale(const Vec2& scale) {
    const Vec2 offset = TextureOffset();
    SetVector(ScaleAndOffset, Vec4{scale.x, scale.y, offset.x, offset.y});
}
