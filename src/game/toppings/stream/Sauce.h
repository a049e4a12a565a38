#pragma once

#include "game/toppings/stream/SauceFlow.h"

/// A trail of sauce: a tube through the points at which a stream has landed.
class Sauce : public Component {
public:
    /// The least distance between two points.
    static constexpr float DENSITY = 0.1f;

    struct Particle {
        Vec3 localPosition;
        /// The tube's radius here.
        float volume = 0;
        /// All zero for the first two points, which so have no width.
        Vec3 tangent, normal, binormal;
    };

    /// Joins the surface that was hit, to travel with it.
    void Begin(const SauceFlow::FlowRaycastHit& hit);
    void PopulateSauce(const SauceFlow::FlowRaycastHit& hit);
    /// From here on other sauce lands on top of it. A trail of a single point is destroyed.
    void End(const SauceFlow::FlowRaycastHit& hit);

    Ref<Collider> attachCollider;
    std::vector<Particle> particles;

private:
    void BuildMesh(const SauceShapeData& shape);

    Ref<MeshRenderer> meshRenderer;
};
