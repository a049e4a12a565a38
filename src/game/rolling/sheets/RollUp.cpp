/*
 * Computes the spiral on the processor and hands the same numbers to the shader. `Bake` sends each
 * vertex through `Map` and takes its triangles from `VisibleIndices`, which judges them by their
 * flat positions. The fields must be filled in beforehand, with `lenghtCircle` above zero, because
 * turns are lengths divided by it.
 */
#include "game/rolling/sheets/RollUp.h"

#include "engine/render/Mesh.h"
#include "engine/render/PropertyBlock.h"
#include "game/rolling/sheets/SheetBox.h"

using SheetBox::Along;

namespace {

/// The y of a normal above which it belongs to the top of a sheet, which winding turns inwards.
constexpr float FacesUp = 0.9f;

}  // namespace

RollUp::Point RollUp::Map(Point flat) const {
    Vec3 p = flat.position;
    const float t = Along(kept, p);
    const float u = Along(sheet, p);
    // Vertices outside the clip are pressed onto its nearer edge at half the layer's height, so
    // triangles wholly outside shrink to nothing.
    if (u < clip.x || u > clip.y) {
        p.y = LayerThickness / 2;
        p.z = Math::Lerp(sheet.min.z, sheet.max.z, u < clip.x ? clip.x : clip.y);
    }
    // What lies past the wound share stays flat. Zero needs its own test, because a vertex at the
    // very start has t = 0, which is not above a share of 0.
    if (t > normalize || normalize == 0) return {p, flat.normal};

    const float length = kept.Size().z;
    // The start of the range is the innermost layer. With length 10, circumference 4 and share 0.5
    // the roll has 1.25 turns; a vertex at t = 0.25 lies at turn 0.625 and is swung round by the
    // other 0.625, or 225 degrees. At t = 0.5 the angle is 0, straight below the axis, where the
    // spiral meets the flat rest.
    const float turns = length * t / lenghtCircle;
    const Quat wind = Quat::AngleAxis(360 * (length * normalize / lenghtCircle - turns), Vec3::Right);
    const float distance = baseRadius + LayerThickness * turns - p.y;
    const Vec3 axis{p.x, baseRadius + additveRadius, kept.min.z + length * normalize};
    return {axis + wind * Vec3::Down * distance, wind * flat.normal};
}

MeshData RollUp::Bake(const MeshData& flat) const {
    MeshData wound = flat;
    for (size_t i = 0; i < flat.positions.size(); ++i) {
        const Point point = Map({flat.positions[i], flat.normals[i]});
        wound.positions[i] = point.position;
        wound.normals[i] = point.normal;
    }
    wound.indices = VisibleIndices(flat, 0);
    return wound;
}

std::vector<uint32_t> RollUp::VisibleIndices(const MeshData& flat, float turnsOnTop) const {
    const auto isBefore = [&](uint32_t corner) { return Along(sheet, flat.positions[corner]) < clip.x; };
    const auto isAfter = [&](uint32_t corner) { return Along(sheet, flat.positions[corner]) > clip.y; };
    const auto isHidden = [&](uint32_t corner) {
        // Depth counts turns inwards from the outer end. With a circumference of 1.5, an underside
        // vertex 2.25 before the end is 1.5 turns deep and is kept; one more turn on top makes
        // 2.5, past the limit of 2.
        const float depth = turnsOnTop + (kept.max.z - flat.positions[corner].z) / lenghtCircle;
        const float facing = flat.normals[corner].y;
        return normalize == 1 && (facing > FacesUp || (facing < -FacesUp && depth > VisibleTurns));
    };
    std::vector<uint32_t> visible;
    for (size_t i = 0; i < flat.indices.size(); i += 3) {
        const std::span corners(&flat.indices[i], 3);
        using std::ranges::all_of;
        // All three corners must share one reason to be dropped, so a triangle that straddles an
        // edge stays and leaves no hole.
        if (all_of(corners, isBefore) || all_of(corners, isAfter) || all_of(corners, isHidden)) continue;
        visible.insert(visible.end(), corners.begin(), corners.end());
    }
    return visible;
}

// The "Rolling" bounds are the kept range and the "Clip" bounds are the whole sheet.
void RollUp::WriteTo(PropertyBlock& shader) const {
    shader.SetFloat("_RollingNormalize", normalize);
    shader.SetFloat("_LenghtCircle", lenghtCircle);
    shader.SetFloat("_LayerThickness", LayerThickness);
    shader.SetFloat("_Radius", baseRadius);
    shader.SetFloat("_AdditveRadius", additveRadius);
    shader.SetFloat("_RollingBoundsCenterZ", kept.Center().z);
    shader.SetFloat("_RollingBoundsSizeZ", kept.Size().z);
    shader.SetFloat("_RollingBoundsMinZ", kept.min.z);
    shader.SetFloat("_RollingBoundsMaxZ", kept.max.z);
    shader.SetFloat("_ClipBoundsCenterZ", sheet.Center().z);
    shader.SetFloat("_ClipBoundsSizeZ", sheet.Size().z);
    shader.SetFloat("_ClipBoundsMinZ", sheet.min.z);
    shader.SetFloat("_ClipBoundsMaxZ", sheet.max.z);
    shader.SetFloat("_MinClipZ", clip.x);
    shader.SetFloat("_MaxClipZ", clip.y);
}
