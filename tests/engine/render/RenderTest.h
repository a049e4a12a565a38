#pragma once

#include "engine/EngineTest.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

/// A main camera 10 units before the origin, looking at it, and squares to show to it.
class RenderTest : public EngineTest {
protected:
    RenderTest() {
        camera.role = Camera::Role::Main;
        camera.backgroundColor = Color::Black;
    }

    /// Two units across, facing -z.
    static MeshData Square() {
        MeshData data;
        data.positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
        data.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        data.indices = {0, 1, 2, 0, 2, 3};
        data.RecalculateNormals();
        return data;
    }

    MeshRenderer& AddSquare(Vec3 position, MaterialPtr material) {
        return MeshRenderer::AddTo(stage.AddChild("Square", position), square, std::move(material));
    }

    Node& stage = Node::Create("Stage");
    Camera& camera = stage.AddChild("Camera", {0, 0, -10}).Add<Camera>();
    MeshPtr square = Mesh::Create(Square());
};
