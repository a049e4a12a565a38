#pragma once

#include "game/core/utilities/ShapeData.h"

class Material;
struct MeshData;

/// A stream of liquid from its node, along +z: a tube through drops that first follow the node and then fall freely.
class Waterfall : public Component {
public:
    /// A cross-section, as it is when the stream is thinnest and thickest. All have the same number of points.
    struct Shape {
        Vec2 GetVertex(int i, float n) const {
            return Vec2::Lerp(shapeDataMin.vertices[i], shapeDataMax.vertices[i], n);
        }

        ShapeData shapeDataMin, shapeDataMax;
    };

    struct Particle {
        /// In the world.
        Vec3 velocity;
        /// Where it would be in free fall, in the world.
        Vec3 globalSimultaionPosition;
        /// Where it would be if it followed the node, and where it is drawn, in the node's space.
        Vec3 localSimultaionPosition, localPosition;
        float lifetime = 0;
        float size = 0;
    };

    /// Two neighbouring cross-sections, and a position along the stream counted in cross-sections.
    struct ShapePair {
        int begin = 0, end = 0;
        float result = 0;
    };

    static constexpr size_t MostParticles = 50;

    Tween DoValve(float to, float duration) { return Tween::Field(this, valve, to, duration); }
    /// `nV` runs from 0 at the source to 1 at the end.
    ShapePair GetBetweenShapes(float nV) const;
    /// The newest comes first.
    const std::vector<Particle>& Particles() const { return particles; }

    /// From 0, shut, to 1.
    float valve = 0;
    float flowForce = 1;
    float flowSize = 1;
    /// Multiplies time.
    float flowSpeedSimulate = 1;
    /// Seconds between drops.
    float density = 0.2f;
    /// The amplitude, in degrees, and the frequency of the wobble in direction.
    float shakingWave = 1, shakingWaveLenght = 1;
    /// The same for the thickness, as a share of it.
    float shakingSize = 1, shakingSizeLenght = 1;
    std::shared_ptr<Material> material;
    float uvSpeed = 0;
    /// Degrees over the whole length.
    float twist = 0;
    std::vector<Shape> shapeData{2};
    bool isActive = true;
    /// Seconds in which a drop passes from following the node to free fall.
    float influenceTime = 1;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Fly(Particle& particle, float seconds) const;
    void Emit();
    void BuildTube();
    void AddRing(MeshData& mesh, const Particle& particle, float along, float v) const;

    double lastTimeSpawn = 0;
    std::vector<Particle> particles;
    float uvAnimate = 0;
};
