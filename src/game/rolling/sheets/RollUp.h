#pragma once

#include "engine/Core.h"

class PropertyBlock;
struct MeshData;

/// The numbers that clip a flat sheet and wind it into a spiral, in the space of one of its parts.
/// `Map` and `data/shaders/custom/roll_up.glsl` must stay the same mapping, or a sheet jumps when it is frozen.
struct RollUp {
    static constexpr float LayerThickness = 0.08f;
    /// How many turns deep one can see into a roll, between the uneven edges of its layers.
    static constexpr float VisibleTurns = 2;

    struct Point {
        Vec3 position, normal;
    };

    /// Where a vertex of the flat sheet goes.
    Point Map(Point flat) const;
    /// The wound mesh, with the triangles of `VisibleIndices`.
    MeshData Bake(const MeshData& flat) const;
    /// The triangles that can be seen under so many later turns. Those that the clip has collapsed are left out, and
    /// so are the faces hidden within the spiral, since the software renderer pays for every layer.
    std::vector<uint32_t> VisibleIndices(const MeshData& flat, float turnsOnTop) const;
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
