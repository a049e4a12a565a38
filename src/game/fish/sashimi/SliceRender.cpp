/*
 * Turns a row of cross-sections into a closed block with four long faces and two caps. Both
 * PopulateMesh overloads reduce their input to sections, then LayVertices, LayUvs and Upload run
 * in that order, each relying on the vertex order of the one before. The vertices and uvs stay in
 * the component between calls, which is how a redraw without new uvs keeps the old ones.
 */
#include "game/fish/sashimi/SliceRender.h"

#include "engine/render/MeshRenderer.h"

namespace {

/// The long faces, in the order of their vertices. The two caps follow them.
enum Face { RightFace, LeftFace, TopFace, BottomFace, FaceCount };

constexpr uint32_t CapVertices = 4;

void AddFace(std::vector<uint32_t>& indices, Face face, uint32_t sectionCount) {
    for (uint32_t section = 1; section < sectionCount; ++section) {
        // Each face has two vertices a section, so i is the first one of this section and i - 2
        // that of the section before. With 3 sections, section 1 of LeftFace starts at 2 * (1 * 3
        // + 1) = 8.
        const uint32_t i = 2 * (face * sectionCount + section);
        // The left face lists bottom before top, as the right one does, but looks the other way,
        // so its triangles are wound in reverse.
        if (face == LeftFace) {
            indices.insert(indices.end(), {i, i - 1, i - 2, i, i + 1, i - 1});
        } else {
            indices.insert(indices.end(), {i - 2, i - 1, i, i - 1, i + 1, i});
        }
    }
}

void AddCap(std::vector<uint32_t>& indices, uint32_t first) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

/// Makes a submesh of the indices added since the last one.
void CloseSubmesh(MeshData& data) {
    // With 3 sections a long face has 12 indices, so the submeshes start at 0, 24 and 48. Their
    // order must match that of the materials.
    const uint32_t first =
        data.submeshes.empty() ? 0 : data.submeshes.back().firstIndex + data.submeshes.back().indexCount;
    data.submeshes.push_back({first, uint32_t(data.indices.size()) - first});
}

}  // namespace

void SliceRender::PopulateMesh(const std::vector<Vec3>& pointsA, const std::vector<Vec3>& pointsB, float width,
                               float height, float lenght, bool useUv) {
    if (!mesh) {
        CreateMesh();
        Self().Require<MeshRenderer>().SetMaterials({rightLeft.material, topBottom.material, frontBack.material});
    }
    // Surplus points in the longer list are ignored.
    const int count = int(std::min(pointsA.size(), pointsB.size()));
    if (count < 2) return;

    const Vec3 half = Vec3::Right * (width / 2);
    std::vector<Section> sections;
    for (int i = 0; i < count; ++i) {
        sections.push_back({pointsA[i] + half, pointsB[i] + half, pointsA[i] - half, pointsB[i] - half});
    }
    LayVertices(sections);
    if (useUv) LayUvs(count, Vec3{width, height, lenght});
    Upload(count);
}

void SliceRender::PopulateMesh(const std::vector<SlicePhysic::Chain>& chains, bool useUv) {
    // Unlike the other overload, this leaves the renderer's materials alone.
    if (!mesh) CreateMesh();
    const int count = int(chains.size());
    if (count < 2) return;

    std::vector<Section> sections;
    for (const SlicePhysic::Chain& link : chains) sections.push_back({link.AR(), link.BR(), link.AL(), link.BL()});
    LayVertices(sections);
    if (useUv) LayUvs(count, std::nullopt);
    Upload(count);
}

void SliceRender::CreateMesh() {
    mesh = Mesh::Create();
    Self().Require<MeshRenderer>().mesh = mesh;
}

void SliceRender::LayVertices(const std::vector<Section>& sections) {
    // Corners are repeated for each face they belong to, so that every face can have its own uvs.
    // The total is 8 * sections + 8.
    vertices.clear();
    for (const Section& each : sections) vertices.insert(vertices.end(), {each.BR, each.AR});
    for (const Section& each : sections) vertices.insert(vertices.end(), {each.BL, each.AL});
    for (const Section& each : sections) vertices.insert(vertices.end(), {each.AR, each.AL});
    for (const Section& each : sections) vertices.insert(vertices.end(), {each.BL, each.BR});
    const Section& front = sections.front();
    const Section& back = sections.back();
    // The back cap runs the opposite way round from the front one, so the same winding in AddCap
    // makes both look outwards.
    vertices.insert(vertices.end(), {front.BL, front.AL, front.AR, front.BR, back.BR, back.AR, back.AL, back.BL});
}

void SliceRender::LayUvs(int sectionCount, std::optional<Vec3> size) {
    constexpr int X = 0, Y = 1, Z = 2;
    const auto coordinate = [size](Vec3 vertex, int axis, UVType type) {
        if (!size || type == UVType::Tilling) return vertex[axis];
        const float extent = (*size)[axis];
        // x is centred on the block and needs shifting: at a width of 2, -1 becomes 0 and 1
        // becomes 1. The other axes are just divided by their extent.
        return (axis == X ? vertex.x + extent / 2 : vertex[axis]) / extent;
    };
    uvs.clear();
    for (int i = 0; i < std::ssize(vertices); ++i) {
        const Vec3 vertex = vertices[i];
        // The eight cap vertices come after the long faces, so for them this is FaceCount or more.
        const int face = i / (2 * sectionCount);
        if (face < TopFace) {
            uvs.push_back({coordinate(vertex, Z, rightLeft.u), coordinate(vertex, Y, rightLeft.v)});
        } else if (face < FaceCount) {
            uvs.push_back({coordinate(vertex, Z, topBottom.u), coordinate(vertex, X, topBottom.v)});
        } else {
            uvs.push_back({coordinate(vertex, X, frontBack.u), coordinate(vertex, Y, frontBack.v)});
        }
    }
}

void SliceRender::Upload(int sectionCount) {
    MeshData data;
    data.positions = vertices;
    // Uvs kept from an earlier call fit only while the number of sections is the same. Otherwise
    // the mesh goes up without any.
    if (uvs.size() == vertices.size()) data.uvs = uvs;

    AddFace(data.indices, RightFace, sectionCount);
    AddFace(data.indices, LeftFace, sectionCount);
    CloseSubmesh(data);
    AddFace(data.indices, TopFace, sectionCount);
    AddFace(data.indices, BottomFace, sectionCount);
    CloseSubmesh(data);
    const uint32_t firstCap = 2 * FaceCount * sectionCount;
    AddCap(data.indices, firstCap);
    AddCap(data.indices, firstCap + CapVertices);
    CloseSubmesh(data);

    data.RecalculateNormals();
    mesh->SetData(std::move(data));
}
