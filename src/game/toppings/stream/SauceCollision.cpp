/*
 * Turns the stream's raycasts into sauce trails. Each update with an active stream asks SauceFlow
 * where it lands; a landing extends the open trail or begins a new one after a jump, and a miss
 * closes it.
 */
#include "game/toppings/stream/SauceCollision.h"

#include "game/toppings/stream/Sauce.h"
#include "game/toppings/stream/SauceFXSpawner.h"

void SauceCollision::OnCreate() {
    sauceFlow = Self().Require<SauceFlow>();
    fXSpawner = Self().Get<SauceFXSpawner>();
}

void SauceCollision::OnUpdate() {
    if (!sauceFlow->isActive) return;
    SauceFlow::FlowRaycastHit hit;
    if (sauceFlow->Raycast(hit, collisionMask)) {
        hit.shapeData = &shapeData;
        OnLanding(hit);
    } else {
        EndTrail();
    }
}

void SauceCollision::OnLanding(const SauceFlow::FlowRaycastHit& hit) {
    if (currenSauce) {
        // One step late, so that a jump can begin a new trail before its far point joins this one.
        currenSauce->PopulateSauce(currentHit);
        if (fXSpawner) fXSpawner->ShowFX(currentHit.hitPoint, Self());
    }
    const bool isApart = !currenSauce || Vec3::Distance(hit.hitPoint, currentHit.hitPoint) > splitHitDistance;
    if (isApart && hit.particle.volume >= thresholdPopulate) BeginTrail(hit);
    // Stored last, since BeginTrail closes the old trail at the previous landing.
    currentHit = hit;
}

void SauceCollision::BeginTrail(const SauceFlow::FlowRaycastHit& hit) {
    EndTrail();
    if (fXSpawner) fXSpawner->Hide(false);
    currenSauce = Node::Create(fmt::format("Sauce {}", sauces.size())).Add<Sauce>();
    currenSauce->Begin(hit);
    sauces.push_back(currenSauce);
}

void SauceCollision::EndTrail() {
    if (currenSauce) currenSauce->End(currentHit);
    currenSauce = nullptr;
}
