#pragma once

#include "engine/render/Renderer.h"

/// A flat, unlit picture in the node's xy plane, reading correctly when seen along +z. It needs no material;
/// one that is given decides the blending, the depth test and the texture.
class SpriteRenderer : public Renderer {
public:
    static SpriteRenderer& AddTo(Node& node, TexturePtr texture, const Vec2& size);

    Bounds LocalBounds() const override;
    void Submit(DrawList& list) override;

    TexturePtr texture;
    Vec2 size{1, 1};  ///< In the node's units.
    Vec2 pivot{0.5f, 0.5f};
    Color color{1, 1, 1, 1};
    BlendMode blend = BlendMode::Transparent;
    bool faceCamera = false;

    /// For `Tween::Fade` and `Tween::Tint`.
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    Color Tint() const { return color; }
    void SetTint(Color tint) { color = tint; }
};
