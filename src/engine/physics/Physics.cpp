/*
 * Hands each call straight to the scene that `PhysicsScene::Current()` returns and keeps no state,
 * so that callers of `Physics.h` need none of Bullet's headers.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/bullet/PhysicsScene.h"

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    return PhysicsScene::Current().Raycast(ray, maxDistance, mask);
}

void Physics::SetLayersCollide(int first, int second, bool collide) {
    PhysicsScene::Current().SetLayersCollide(first, second, collide);
}

int Physics::BodyCount() {
    return PhysicsScene::Current().BodyCount();
}

void Physics::Step(float seconds) {
    PhysicsScene::Current().Step(seconds);
}
