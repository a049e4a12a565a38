#pragma once

#include "engine/Core.h"
#include "engine/physics/Layers.h"
#include "game/toppings/stream/SauceDetail.h"
#include "game/toppings/stream/SauceShapeData.h"

class Collider;
class MeshRenderer;

/// A poured stream: a chain of particles that leaves the node along its +z, bends under gravity and is drawn as a tube.
class SauceFlow : public Component {
public:
    struct Particle {
        /// The way to the next particle.
        Vec3 velocity;
        Vec3 position;
        Vec3 localPosition;
        /// The stream's thickness here.
        float volume = 0;
        /// 1 while it is drawn, 0 beyond the landing point.
        float isNotHit = 0;
    };

    /// A cross-section that changes with the stream's volume. All outlines of a flow have the same number of points.
    struct Shape {
        ShapeData shapeDataMin;
        ShapeData shapeDataMax;

        Vec2 GetVertex(int i, float n) const;
    };

    struct FlowRaycastHit {
        bool isHit = false;
        Vec3 hitPoint;
        Vec3 hitNormal;
        Ref<SauceFlow> flow;
        /// The one that ends the link that hit.
        Particle particle;
        /// Filled in by the caller.
        const SauceShapeData* shapeData = nullptr;
        Ref<Collider> collider;
    };

    Tween DoValve(float target, float duration) { return Tween::Field(this, valve, target, duration); }
    /// Finds where the stream lands, and ends the tube there. The tube shows only as far as a cast has reached.
    bool Raycast(FlowRaycastHit& hit, LayerMask mask = LayerMask::Default());
    /// A renderer on the node, with the stream's material and shadows.
    MeshRenderer& Dress(Node& node) const;

    /// From 0, closed, to 1, open.
    float valve = 0;
    /// Whether it lands and splashes; it is drawn either way.
    bool isActive = true;

    int maxParticles = 50;
    /// Of the chain at full push, before gravity stretches it.
    float maxLength = 4;
    float flowForce = 1;
    /// The tube's radius.
    float flowSize = 1;
    /// Degrees at the far end.
    float twist = 0;
    float gravityMultiplier = 1;
    /// From the nozzle to the far end.
    std::vector<Shape> shapeData = std::vector<Shape>(2);
    /// How closely a particle follows the one before it in each step; at 0 the stream never moves.
    float inertion = 0;
    /// How fast the texture scrolls.
    float flowSpeed = 0;
    std::vector<SauceDetailLayer> detailLayers;

    // Sine waves in direction (degrees), thickness and twist (degrees): each an amplitude and radians a second.
    float shakingWave = 1;
    float shakingWaveLenght = 1;
    float shakingSize = 1;
    float shakingSizeLenght = 1;
    float shakingTwist = 1;
    float shakingTwistLenght = 20;

    MaterialPtr material;
    bool shadowCastingMode = true;
    bool receiveShadows = true;

    std::vector<Particle> particles;

private:
    void OnCreate() override { SetUp(); }
    void OnUpdate() override;

    void SetUp();
    void MoveNozzleParticle();
    void MoveChain();
    void BuildTube(MeshData& mesh) const;
    void AddRing(MeshData& mesh, const Particle& particle, Quat frame, float share, float distance) const;

    Ref<MeshRenderer> renderer;
    float uvAnimate = 0;
};
