/*
 * Keeps the list of enabled canvases that hit tests and queries walk, and draws the items below
 * its node into the scene.
 */
#include "engine/ui/WorldCanvas.h"

#include "engine/render/Camera.h"
#include "engine/ui/CanvasItems.h"

namespace {
auto& enabledCanvases = RunStatic<std::vector<Ref<WorldCanvas>>>();
}

const std::vector<Ref<WorldCanvas>>& WorldCanvas::Running() {
    return enabledCanvases;
}

void WorldCanvas::Submit(DrawList& list) {
    CanvasItems::Below(Self()).DrawInWorld(list, density);
}

void WorldCanvas::OnEnable() {
    enabledCanvases.emplace_back(this);
}

void WorldCanvas::OnDisable() {
    std::erase(enabledCanvases, Ref(this));
}

void WorldCanvas::OnLateUpdate() {
    if (!faceCamera) return;
    // Taking the camera's rotation, and not aiming at its position, keeps the canvas parallel to
    // the view wherever it stands.
    if (const Ref<Camera> camera = Camera::Main()) Self().SetRotation(camera->Self().Rotation());
}
