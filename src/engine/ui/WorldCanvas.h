#pragma once

#include "engine/render/Renderer.h"

/// Shows the images and texts of its node, and of all below it, in the scene. They read correctly when seen along the
/// node's +z. Lay them out in reference pixels and scale the node down. With a `Raycaster` it takes the hits that the
/// screen canvas lets through.
class WorldCanvas : public Renderer {
public:
    WorldCanvas() { castShadows = false; }

    static const std::vector<Ref<WorldCanvas>>& Running();

    void Submit(DrawList& list) override;

    bool faceCamera = false;  ///< Turns the node as the main camera is turned, each step.
    float density = 1;        ///< Texels for each unit.

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
};
