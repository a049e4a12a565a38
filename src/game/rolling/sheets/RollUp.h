#pragma once

#include "engine/Core.h"

class PropertyBlock;
struct MeshData;

/// The numbers that clip a flat sheet and wind it into a spiral, in the space of one of its parts.
/// `Map` and `data/shaders/custom/roll_up.glsl` must stay the same mapping, or a sheet jumps when it is frozen.
struct RollUp {
    static constexpr float LayerThickness = 0.08f;

    struct Point {
        Vec3 position, normal;
    };

    /// Where a vertex of the flat sheet goes.
    Point Map(Point flat) const;
    /// The wound mesh, without the triangles that the clip has collapsed.
    MeshData Bake(const MeshData& flat) const;
    void WriteTo(PropertyBlock& shader) const;

    /// The whole sheet, and its kept range.
    Bounds sheet, kept;
    /// The kept range, as fractions of the sheet's length.
    Vec2 clip{0, 1};
    /// The share of the kept range that is wound.
    float normalize = 0;
    /// The outer radius of the first layer, and what the turns add to it.
    float baseRadius = 0, additveRadius = 0;
    /// The circumference of the outer layer.
    float lenghtCircle = 1;
};
