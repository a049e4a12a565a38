/*
 * Builds a square column of liquid as a mesh, anew at each change of fill, and lets the material
 * shake its surface. `OnStart` sets the flow, fills the column and calms it. From then on each
 * update turns the distance moved since the last one into a target, which `currentShaking`
 * approaches gradually on its way to the material.
 */
#include "game/kitchen/fill/LiquidBox.h"

#include "engine/render/MeshRenderer.h"

namespace {

using UVFacing = LiquidBox::UVFacing;

constexpr float RimDepth = 0.01f;
// A move of 0.1 units between two updates gives a target of 3; from about 0.17 units on it stays
// at 5.
constexpr float ShakePerUnit = 30, MostShake = 5, ShakeRate = 0.5f;

// Drops the coordinate that is constant over the face. The point (1, 2, 3) gives (1, 2) for
// `ToFace`, (3, 2) for `Left` and (1, 3) for `Up`.
Vec2 UvOf(Vec3 point, UVFacing facing) {
    switch (facing) {
        case UVFacing::ToFace: return point.XY();
        case UVFacing::Left: return {point.z, point.y};
        case UVFacing::Up: break;
    }
    return point.XZ();
}

/// The shader moves only what is white: the rim and the top.
void AddQuad(MeshData& mesh, const std::array<Vec3, 4>& corners, UVFacing facing, float height) {
    // Two triangles, 0-1-2 and 2-3-0. Their six vertices are not shared, so each face keeps its
    // own texture coordinates where it meets another.
    for (const int corner : {0, 1, 2, 2, 3, 0}) {
        const Vec3 point = corners[corner];
        mesh.indices.push_back(uint32_t(mesh.positions.size()));
        mesh.positions.push_back(point);
        // In a column of height 1 the vertices at 0 are black and those at 1 white. At a height of
        // 0.01 or less the foot turns white too.
        mesh.colors.push_back(point.y < height - RimDepth ? Color::Black : Color::White);
        mesh.uvs.push_back(UvOf(point, facing));
    }
}

MeshData BuildColumn(float s, float h, int resolution) {
    // With `s` = 1 and a resolution of 4 the edges lie at -1, -0.5, 0, 0.5 and 1.
    const auto edge = [&](int index) { return Math::Mix(-s, s, float(index) / float(resolution)); };
    MeshData mesh;
    for (int i = 0; i < resolution; ++i) {
        const float a = edge(i), b = edge(i + 1);
        // In each of these quads the cross product of the first two edges points out of the
        // column. Keep the corner order, or the face turns inward. There is no quad for the
        // underside.
        AddQuad(mesh, {{{a, 0, s}, {b, 0, s}, {b, h, s}, {a, h, s}}}, UVFacing::ToFace, h);
        AddQuad(mesh, {{{a, 0, -s}, {a, h, -s}, {b, h, -s}, {b, 0, -s}}}, UVFacing::ToFace, h);
        AddQuad(mesh, {{{-s, 0, b}, {-s, h, b}, {-s, h, a}, {-s, 0, a}}}, UVFacing::Left, h);
        AddQuad(mesh, {{{s, 0, b}, {s, 0, a}, {s, h, a}, {s, h, b}}}, UVFacing::Left, h);
        for (int j = 0; j < resolution; ++j) {
            const float near = edge(j), far = edge(j + 1);
            AddQuad(mesh, {{{a, h, near}, {a, h, far}, {b, h, far}, {b, h, near}}}, UVFacing::Up, h);
        }
    }
    mesh.RecalculateNormals();
    return mesh;
}

}  // namespace

void LiquidBox::SetFillAmount(float amount) {
    height = totalheight * amount;
    Self().Require<MeshRenderer>().OwnMesh().SetData(BuildColumn(sideLength, height, resolution));
}

void LiquidBox::SetShakingAmount(float amount) {
    Self().Require<MeshRenderer>().OwnMaterial().SetFloat("_NoiseMultiplier", amount);
}

void LiquidBox::OnStart() {
    Material& material = Self().Require<MeshRenderer>().OwnMaterial();
    material.SetFloat("_TextureScale", noiseTextureScale);
    material.SetFloat("Texture Flow Speed", noiseTextureFlowSpeed);
    // A property with spaces in its name cannot reach a shader.
    material.SetFloat("_FlowSpeed", noiseTextureFlowSpeed);
    SetFillAmount(1);
    SetShakingAmount(0);
    prewPos = Self().Position();
}

void LiquidBox::OnUpdate() {
    const float deltaMoveAmount = Math::Min(Vec3::Distance(Self().Position(), prewPos) * ShakePerUnit, MostShake);
    prewPos = Self().Position();
    // At 60 frames a second this closes 1/120 of the gap per frame, so the shaking swells and dies
    // down softly.
    currentShaking = Math::Lerp(currentShaking, deltaMoveAmount, Time::Delta() * ShakeRate);
    SetShakingAmount(currentShaking);
}
