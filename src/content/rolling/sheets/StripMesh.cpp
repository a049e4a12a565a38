#include "content/rolling/sheets/StripMesh.h"

#include "content/rolling/sheets/Sheets.h"
#include "game/rolling/sheets/RollUp.h"

namespace {

/// Short enough to wind smoothly, and long enough to follow the wandering sides.
constexpr float WoundSegment = 0.27f, RestingSegment = 3 * WoundSegment;
constexpr float Top = RollUp::LayerThickness;
/// A side darkens towards the underside, which draws the line between two turns on a cut face.
constexpr Color Seam = Color::Hex(0xF0E6DA);

/// One long edge of a face.
struct Rail {
    float side, height;
    Vec3 normal;
    Color tint = Color::White;
};

/// The sides wander, so that the turns stand out unevenly on a face, as in a roll made by hand.
float SideAt(int border, float z) {
    const bool isOuter = border == 0 || border == int(Sheets::Width);
    return border - Sheets::Width / 2 + Math::Noise(border * 3.3f + 0.5f, 0.5f, z * 0.7f) * (isOuter ? 0.07f : 0.025f);
}

void AddFace(MeshData& mesh, int strip, float length, float segment, const Rail& left, const Rail& right) {
    const int segments = Math::CeilToInt(length / segment);
    for (int i = 0; i <= segments; ++i) {
        const float z = length * i / segments;
        for (const Rail& rail : {left, right}) {
            const float x = SideAt(strip + (rail.side > 0), z);
            const bool isEnd = i == 0 || i == segments;
            const float y = isEnd ? Math::Lerp(rail.height, Top / 2, 0.9f) : rail.height;
            mesh.positions.push_back({x - (strip - 1.5f), y, z});
            mesh.normals.push_back(rail.normal.Normalized());
            mesh.uvs.push_back(Vec2{Math::Clamp(x, -1.85f, 1.85f) + (Top - y) * rail.normal.x, z} / Sheets::Width + Vec2{0.5, 0});
            mesh.colors.push_back(rail.tint);
        }
        const auto next = uint32_t(mesh.positions.size()) - 2;
        if (i > 0) mesh.indices.insert(mesh.indices.end(), {next - 2, next, next - 1, next - 1, next, next + 1});
    }
}

MeshData Strip(int strip, float length) {
    MeshData mesh;
    AddFace(mesh, strip, length, WoundSegment, {-1, Top, Vec3::Up}, {1, Top, Vec3::Up});
    AddFace(mesh, strip, length, WoundSegment, {1, 0, Vec3::Down}, {-1, 0, Vec3::Down});
    AddFace(mesh, strip, length, WoundSegment, {1, Top, {1, 0.3, 0}}, {1, 0, {1, -0.3, 0}, Seam});
    AddFace(mesh, strip, length, WoundSegment, {-1, 0, {-1, -0.3, 0}, Seam}, {-1, Top, {-1, 0.3, 0}});
    return mesh;
}

MeshData RestingStrip(int strip, float length) {
    MeshData mesh;
    AddFace(mesh, strip, length, RestingSegment, {-1, Top, Vec3::Up}, {1, Top, Vec3::Up});
    const bool facesCamera = strip == int(Sheets::Width) - 1;
    if (facesCamera) AddFace(mesh, strip, length, RestingSegment, {1, Top, {1, 0.3, 0}}, {1, 0, {1, -0.3, 0}, Seam});
    return mesh;
}

}  // namespace

MeshPtr StripMesh(int strip, float length) {
    return Resources::Shared(fmt::format("Strip {} {}", strip, length), [=] { return Mesh::Create(Strip(strip, length)); });
}

MeshPtr RestingStripMesh(int strip, float length) {
    return Resources::Shared(fmt::format("Resting strip {} {}", strip, length), [=] { return Mesh::Create(RestingStrip(strip, length)); });
}
