#pragma once

#include "engine/Core.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"

class ExtrudedTube;
class ParticleSystem;

/// A bed that wants one rice tube from end to end. Its node must be neither turned nor scaled.
class NigiriPlate : public Component {
public:
    static constexpr int SegmentCount = 6;

    /// Fits the scoring box round its meshes.
    void Prepare();
    /// From 0 to 100, by the first of the tubes that lies on it: the share of that tube which is inside, times the
    /// share of the segments that were ever touched.
    int GetResult(const std::vector<Ref<ExtrudedTube>>& tubes);
    /// For a point in the world.
    bool Contains(Vec3 point) const { return bounds.Contains(Self().InverseTransformPoint(point)); }
    void UpdateMaterial(const MaterialPtr& material);

    /// The scoring box, in its own space.
    Bounds bounds;
    Ref<ParticleSystem> perfectFX;

private:
    void Touch(Vec3 point);

    /// The box in parts along z.
    std::array<Bounds, SegmentCount> boundaries;
    std::array<bool, SegmentCount> boundariesContains{};
};
