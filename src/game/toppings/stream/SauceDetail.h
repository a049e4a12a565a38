#pragma once

#include "engine/Core.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

/// Bits that ride in a stream, such as seeds or bubbles.
struct SauceDetailLayer {
    struct Particle {
        /// How far along the stream it is, from 0 to 1.
        float normalize = 0;
    };

    std::string name;
    MeshPtr mesh;
    MaterialPtr material;
    float scale = 1;
    float speed = 0;
    Vec2 sizeMinMax;
    std::vector<Particle> particles;
};

/// Draws the bits of one layer as a single mesh.
class SauceDetail : public Component {
public:
    void SetLayer(const SauceDetailLayer& layer);
    /// Shows one copy of the layer's mesh for each matrix.
    void PopulateMesh(std::span<const Affine> matrices);

private:
    MeshData piece;
};
