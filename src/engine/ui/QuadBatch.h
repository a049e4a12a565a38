#pragma once

#include "engine/math/Rect.h"
#include "engine/render/DrawList.h"

/// Gathers flat shapes, and hands them to a draw list when the texture changes and when it goes out of scope.
class QuadBatch {
public:
    explicit QuadBatch(DrawList& list) : list(list) {}
    QuadBatch(const QuadBatch&) = delete;
    ~QuadBatch() { Flush(); }

    /// For the shapes that follow. A null texture is white.
    void Use(const TexturePtr& newTexture, Color newColor);
    /// An empty rectangle adds nothing.
    void AddQuad(const Rect& rect, const Rect& uv);
    /// The corners are fractions of `rect`, over all of which the texture lies.
    void AddTriangle(const Rect& rect, const std::array<Vec2, 3>& corners);

private:
    void Flush();

    DrawList& list;
    TexturePtr texture;
    Pixel color;
    std::vector<BatchVertex> vertices;
    std::vector<uint32_t> indices;
};
