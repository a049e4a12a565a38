#include "engine/physics/bullet/SimCollider.h"

#include "engine/physics/Collider.h"
#include "engine/physics/bullet/Convert.h"

namespace {

/// Below this scale on every axis a collider is absent.
constexpr float MinScale = 1e-3f;
/// A shape is made anew when its scale has changed by this share.
constexpr float ScaleTolerance = 0.002f;

}  // namespace

SimCollider::SimCollider(Collider& component) : component(component), node(component.Self()) {}

const std::shared_ptr<SimShape>& SimCollider::Shape() {
    if (std::exchange(placedVersion, node.WorldVersion()) == node.WorldVersion()) return shape;

    const Vec3 now = node.WorldScale();
    if (!now.IsFinite() || !node.Position().IsFinite() || now.Abs().MaxComponent() < MinScale) {
        shape.reset();
        return shape;
    }
    if (!shape || ((now - scale).Abs() - scale.Abs() * ScaleTolerance).MaxComponent() > 0) {
        scale = now;
        shape = std::make_shared<SimShape>(component.Shape(), scale);
    }
    shape->Place(PoseOf(node));
    return shape;
}

void SimCollider::Invalidate() {
    shape.reset();
    placedVersion = seenVersion = testedVersion = 0;
}

bool SimCollider::TakeChange() {
    if (std::exchange(seenLayer, node.layer) != node.layer) Invalidate();
    return std::exchange(seenVersion, node.WorldVersion()) != node.WorldVersion();
}
