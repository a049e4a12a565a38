/*
 * Keeps a mesh in GL buffers that are filled on first use and again when the mesh's version
 * changes. Binding for shadow or distance first binds the whole mesh and then replaces its index
 * buffer with a thinned one.
 */
#include "engine/render/gl/GpuMesh.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <utility>

namespace {

void SetAttribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
    // Integer types are normalised: shorts arrive in the shader as -1..1 and bytes as 0..1.
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(PackedVertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

const GpuMesh& GpuMesh::Of(const Mesh& mesh) {
    // Buffers lost with their context are made anew.
    if (!mesh.gpu || !mesh.gpu->vertexBuffer.IsAlive()) mesh.gpu = std::make_shared<GpuMesh>();
    if (mesh.gpu->version != mesh.version) {
        const MeshData& data = mesh.Data();
        std::vector<PackedVertex> vertices;
        PackVertices(data, data.positions, data.normals, vertices);
        mesh.gpu->Upload(vertices, data.indices);
        // Set after the upload, which reads the old version to choose the usage.
        mesh.gpu->version = mesh.version;
        // The thinned indices belonged to the old geometry.
        mesh.gpu->shadowIndices.isFilled = mesh.gpu->distantIndices.isFilled = false;
    }
    return *mesh.gpu;
}

void GpuMesh::BindForShadow(const Mesh& mesh) {
    Of(mesh).Bind();
    mesh.gpu->shadowIndices.Bind(mesh.ThinnedShadowCaster(false));
}

void GpuMesh::BindForDistance(const Mesh& mesh) {
    Of(mesh).Bind();
    mesh.gpu->distantIndices.Bind(mesh.ThinnedForDistance(false));
}

// With null, the mesh's full index buffer stays bound.
void GpuMesh::ThinnedBuffer::Bind(const ThinnedIndices* thinned) {
    if (!thinned) return;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer.Id());
    if (std::exchange(isFilled, true)) return;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(thinned->indices.size() * sizeof(std::uint32_t)),
                 thinned->indices.data(), GL_STATIC_DRAW);
}

void GpuMesh::Upload(std::span<const PackedVertex> vertices, std::span<const std::uint32_t> indices) {
    const GLenum usage = version == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

// The pointers and the index buffer are recorded in whichever vertex array is bound, so the caller
// must bind its own first.
void GpuMesh::Bind() const {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
    SetAttribute(0, 3, GL_FLOAT, offsetof(PackedVertex, position));
    SetAttribute(1, 4, GL_SHORT, offsetof(PackedVertex, normalAndGloss));
    SetAttribute(2, 2, GL_FLOAT, offsetof(PackedVertex, uv));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
}
