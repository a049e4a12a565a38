/*
 * Buffers shapes as indexed triangles that share one texture. A new texture therefore flushes what
 * came before, while a new colour does not, as each vertex carries its own.
 */
#include "engine/ui/QuadBatch.h"

void QuadBatch::Use(const TexturePtr& newTexture, Color newColor) {
    if (newTexture != texture) {
        Flush();
        texture = newTexture;
    }
    color = Pixel::From(newColor);
}

void QuadBatch::AddQuad(const Rect& rect, const Rect& uv) {
    if (rect.IsEmpty()) return;
    const auto first = uint32_t(vertices.size());
    for (const Vec2 corner : {Vec2::Zero, Vec2::Up, Vec2::One, Vec2::Right}) {
        vertices.push_back({{rect.At(corner), 0}, uv.At(corner), color});
    }
    // Both triangles share the diagonal from the first corner to the third; after 4 earlier
    // vertices this adds 4, 5, 6, 4, 6, 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void QuadBatch::AddTriangle(const Rect& rect, const std::array<Vec2, 3>& corners) {
    for (const Vec2 corner : corners) {
        indices.push_back(uint32_t(vertices.size()));
        vertices.push_back({{rect.At(corner), 0}, corner, color});
    }
}

void QuadBatch::Flush() {
    if (!indices.empty()) list.AddTriangles(texture, vertices, indices);
    vertices.clear();
    indices.clear();
}
