/*
 * Draws a picture as one quad, placed around its pivot and scaled by its size.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

SpriteRenderer& SpriteRenderer::AddTo(Node& node, TexturePtr texture, const Vec2& size) {
    auto& renderer = node.Add<SpriteRenderer>();
    renderer.texture = std::move(texture);
    renderer.size = size;
    return renderer;
}

Bounds SpriteRenderer::LocalBounds() const {
    // A width of 4 with a pivot of 0.25 reaches from -1 to 3.
    return {{-pivot * size, 0}, {(Vec2::One - pivot) * size, 0}};
}

void SpriteRenderer::Submit(DrawList& list) {
    if (color.a <= 0) return;
    // The eye's rotation takes the place of the node's, while the node's position and scale stay.
    if (faceCamera)
        list.SetTransform(Affine::Compose(Self().WorldMatrix().origin, list.EyeRotation(), Self().WorldScale()));
    const auto corner = [this](Vec2 uv) { return BatchVertex{{(uv - pivot) * size, 0}, uv, Pixel::From(color)}; };
    const std::array vertices{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    // A material wins over the texture and blend mode set here; with neither material nor texture,
    // nothing is drawn.
    if (const MaterialPtr material = SharedMaterial()) {
        list.AddTriangles(material, vertices, QuadIndices);
    } else if (texture) {
        list.AddTriangles(texture, vertices, QuadIndices, blend);
    }
}
