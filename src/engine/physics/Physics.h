#pragma once

#include <optional>

#include "engine/math/Ray.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Ref.h"

class Collider;

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

namespace Physics {

/// Units per second squared.
constexpr Vec3 Gravity{0, -9.81, 0};

/// The nearest collider on a ray, triggers included, where the nodes stand at this moment. A ray does not see the
/// collider that it starts in.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Math::Infinity,
                                  LayerMask mask = LayerMask::Default());

/// Whether two layers touch and trigger each other. All do until told otherwise; it holds for the run.
void SetLayersCollide(int first, int second, bool collide);

/// The enabled rigid bodies, kinematic ones included.
int BodyCount();

/// Advances by so many game seconds and runs the listeners. For the engine.
void Step(float seconds);

}  // namespace Physics
