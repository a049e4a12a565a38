#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

class MeshRenderer;

/// Collects a mesh with sub-meshes at run time, for a new node that draws it. The node outlives the builder.
class MeshBuilder {
public:
    MeshBuilder(std::string name, bool receiveShadows, bool castShadow);

    /// Sub-mesh 0 is always there; each call adds the next.
    void AddSubmesh() { triangles.emplace_back(); }
    void AddVertex(Vec3 vertex) { vertices.push_back(vertex); }
    void AddNormal(Vec3 normal) { normals.push_back(normal); }
    void AddUVs(Vec2 uv) { uvs.push_back(uv); }
    /// Appends one vertex index to sub-mesh `id`. Throws when there is no such sub-mesh.
    void AddTraingle(int index, int id) { triangles.at(id).push_back(index); }

    int CountVertices() const { return int(vertices.size()); }
    /// The number of sub-meshes.
    int CountTriangles() const { return int(triangles.size()); }

    /// Puts the node exactly on `parent`.
    void SetParent(AnyNode parent);
    /// One for each sub-mesh.
    void SetMaterial(std::vector<MaterialPtr> materials);

    /// Makes what was collected the node's mesh, and starts collecting afresh. Normals and texture coordinates are
    /// used only when there is one for each vertex.
    void Populate();
    /// Drops what was collected.
    void Dispose();

    MeshRenderer& Renderer() const;

private:
    Ref<MeshRenderer> renderer;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<std::vector<uint32_t>> triangles;
};
