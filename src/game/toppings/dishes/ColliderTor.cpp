/*
 * Approximates a ring by a regular polygon whose sides are capsules.
 */
#include "game/toppings/dishes/ColliderTor.h"

#include "engine/physics/Collider.h"

void ColliderTor::Generate() {
    DestroyNow(Self().Find("Colliders"));
    Node& ring = Self().AddChild("Colliders").SetLocalRotation(Quat::LookRotation(axis));

    for (int i = 0; i < countSegments; ++i) {
        const Quat turn = Quat::Euler(0, 0, 360.f / countSegments * i);
        // The side of a polygon drawn around the circle, plus one capsule radius at each end. The
        // defaults give 2 * 0.5 * tan(22.5°) + 0.4, about 0.81.
        const float length = 2 * radius * std::tan(Math::Pi / countSegments) + 2 * thickness;
        Node& segment = ring.AddChild(fmt::format("Collider {}", i), turn * Vec3::Up * radius).SetLocalRotation(turn);
        segment.Add<Collider>().SetCapsule(thickness, length, ColliderAxis::X);
    }
}
