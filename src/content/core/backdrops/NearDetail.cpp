/*
 * Sets the node's height from its distance to the main camera: with a reach of 160, a distance of
 * 150 gives (160 - 150) / 25 = 0.4.
 */
#include "content/core/backdrops/NearDetail.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace {

constexpr float GrowingDistance = 25;

}  // namespace

void NearDetail::OnLateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const float height =
        Math::Clamp01((reach - Vec3::Distance(camera->Self().Position(), Self().Position())) / GrowingDistance);
    Self().Require<Renderer>().SetEnabled(height > 0);
    // Equal heights are skipped, so a node well within reach is not rescaled again and again.
    if (height > 0 && height != Self().LocalScale().y) Self().SetLocalScale({1, height, 1});
}
