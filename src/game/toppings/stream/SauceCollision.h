#pragma once

#include "game/toppings/stream/SauceFlow.h"

class Sauce;
class SauceFXSpawner;

/// Lays trails where the stream on the same node lands.
class SauceCollision : public Component {
public:
    /// The least volume that starts a trail.
    float thresholdPopulate = 0.2f;
    /// A landing point that jumps further than this in one step starts a new trail.
    float splitHitDistance = 0.2f;
    SauceShapeData shapeData;
    LayerMask collisionMask = LayerMask::Default();

    /// Every trail made.
    std::vector<Ref<Sauce>> sauces;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLanding(const SauceFlow::FlowRaycastHit& hit);
    void BeginTrail(const SauceFlow::FlowRaycastHit& hit);
    void EndTrail();

    /// The landing of the step before.
    SauceFlow::FlowRaycastHit currentHit;
    Ref<SauceFlow> sauceFlow;
    Ref<Sauce> currenSauce;
    Ref<SauceFXSpawner> fXSpawner;
};
