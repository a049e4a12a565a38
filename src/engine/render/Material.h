#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/render/Shader.h"

class Material;
using MaterialPtr = std::shared_ptr<Material>;

enum class BlendMode {
    Opaque,       ///< Alpha is ignored.
    Transparent,  ///< Drawn back to front after what is opaque; casts no shadow.
    Additive,     ///< As transparent, but only adds light.
};

/// How a surface looks: a few switches and named properties. The standard shader reads "_Color" (sRGB, times the
/// vertex colour), "_MainTex", "_MainTex_ST" (scale xy, offset zw), "_Gloss", "_Glow" and "_Decal".
class Material : public PropertyBlock {
public:
    static MaterialPtr Lit(const Color& color = {1, 1, 1, 1}, float gloss = 0.2f, TexturePtr texture = nullptr);
    /// Takes no light. Double-sided unless opaque.
    static MaterialPtr Unlit(const Color& color = {1, 1, 1, 1}, TexturePtr texture = nullptr,
                             BlendMode blend = BlendMode::Opaque);
    /// Lit, with the snippet `data/shaders/custom/<shaderName>.glsl`.
    static MaterialPtr Custom(std::string_view shaderName, const Color& color = {1, 1, 1, 1}, float gloss = 0.2f);

    Material();
    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }

    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(const Color& color) { SetColor("_Color", color); }
    TexturePtr MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(TexturePtr texture) { SetTexture("_MainTex", std::move(texture)); }
    Vec2 TextureOffset() const;
    void SetTextureOffset(const Vec2& offset);
    void SetTextureScale(const Vec2& scale);
    void SetGloss(float gloss) { SetFloat("_Gloss", gloss); }
    /// Light of the surface's own, as a share of its colour: about 0.4 for a lantern.
    void SetGlow(float glow) { SetFloat("_Glow", glow); }
    /// Lays the texture over the vertex colours by its alpha (a face, a label) in place of multiplying them.
    void SetDecal(bool decal) { SetFloat("_Decal", decal ? 1.0f : 0.0f); }

    ShaderPtr shader;  ///< Null for the standard shader alone.
    BlendMode blend = BlendMode::Opaque;
    bool lit = true;
    bool doubleSided = false;
    bool depthTest = true;  ///< Off shows a blended surface through everything.
};
