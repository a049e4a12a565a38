#pragma once

#include "engine/Core.h"

class ParticleSystem;

/// Draws one guide line as a row of dashes on a slab's +x face. Points are in the slab's space.
class SliceLine : public Component {
public:
    /// One dash.
    struct Point {
        Vec3 position;
        Quat rotation;
        float sizeY = 0, sizeZ = 0;
        float offsetX = 0;
    };

    void Clear() { poistions.clear(); }
    void AddPosition(Vec3 position) { poistions.push_back(position); }
    /// Spreads the dashes along the positions, for a slab of this width.
    void Prepare(float width);
    void Rebuild();
    /// Dismisses the first dash that `point` has passed and is nearer to than `threshold`.
    void Cut(Vec3 point, float threshold);
    void Dissmis(int index);
    /// How far the point is from the row of dashes that are left; 10 at most.
    float GetClosestDistanceAlongPath(Vec3 point) const;

    float sizeY = 0, sizeZ = 0;
    /// From one dash to the next.
    float offset = 0.1f;
    std::vector<Vec3> poistions;
    std::vector<Point> points;
    /// The burst in which a dash goes.
    Prefab<ParticleSystem> particle;
};
