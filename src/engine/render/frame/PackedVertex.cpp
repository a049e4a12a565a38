/*
 * Turns mesh data into the GPU's vertex layout and appends it to a list that may already hold
 * other meshes. The positions set the count; a missing or shorter list of normals, gloss,
 * coordinates or colours is made up with defaults.
 */
#include "engine/render/frame/PackedVertex.h"

std::array<std::int16_t, 4> PackNormal(Vec3 normal, float gloss) {
    constexpr float Unit = 32766;
    // Casting NaN or infinity to an integer is undefined, so a normal that is not finite becomes
    // up.
    const Vec3 scaled = (normal.IsFinite() ? normal.Normalized() : Vec3::Up) * Unit;
    return {static_cast<std::int16_t>(scaled.x), static_cast<std::int16_t>(scaled.y),
            static_cast<std::int16_t>(scaled.z), static_cast<std::int16_t>(Math::Clamp01(gloss) * Unit)};
}

void PackVertices(const MeshData& mesh, std::span<const Vec3> positions, std::span<const Vec3> normals,
                  std::vector<PackedVertex>& packed) {
    constexpr Pixel White{255, 255, 255, 255};
    const std::size_t first = packed.size();
    packed.resize(first + positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        packed[first + i] = {
            positions[i],
            PackNormal(i < normals.size() ? normals[i] : Vec3::Up, i < mesh.gloss.size() ? mesh.gloss[i] : 1),
            i < mesh.uvs.size() ? mesh.uvs[i] : Vec2::Zero,
            i < mesh.colors.size() ? Pixel::From(mesh.colors[i]) : White};
    }
}
