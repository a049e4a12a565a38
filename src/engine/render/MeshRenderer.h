#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

/// Draws a mesh at its node. Renderers with the same mesh and material become one draw.
class MeshRenderer : public Renderer {
public:
    static MeshRenderer& AddTo(Node& node, MeshPtr mesh, MaterialPtr material);

    /// A mesh that only this renderer uses, copied first if it was shared and made if there was none.
    Mesh& OwnMesh();

    Bounds LocalBounds() const override;
    void Submit(DrawList& list) override;

    MeshPtr mesh;
};
