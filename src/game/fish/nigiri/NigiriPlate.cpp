/*
 * Scores how well a rice tube covers a bed. `Prepare` builds a box round the meshes and cuts it
 * into equal segments along z. `GetResult` then tests tube links against the box and remembers the
 * segments they touch.
 */
#include "game/fish/nigiri/NigiriPlate.h"

#include "engine/render/MeshRenderer.h"
#include "game/fish/nigiri/ExtrudedTube.h"

namespace {

/// Rice counts up to this far above the bed.
constexpr float Headroom = 3;

}  // namespace

void NigiriPlate::Prepare() {
    Bounds world;
    for (const MeshRenderer* renderer : Self().GetAllInChildren<MeshRenderer>())
        world.Encapsulate(renderer->WorldBounds());
    // Only the centre is converted to the bed's space, while the size is taken over from the
    // world. That holds only for a node that is neither turned nor scaled.
    bounds = Bounds::FromCenter(Self().InverseTransformPoint(world.Center()), world.Size());
    bounds.max.y += Headroom;

    const float segmentLength = bounds.Size().z / SegmentCount;
    for (int i = 0; i < SegmentCount; ++i) {
        const float start = bounds.min.z + i * segmentLength;
        // Segments keep the full width and height. A box from z -3 to 3 gives six of length 1, the
        // first from -3 to -2.
        boundaries[i] = {bounds.min.WithZ(start), bounds.max.WithZ(start + segmentLength)};
    }
    boundariesContains.fill(false);
}

int NigiriPlate::GetResult(const std::vector<Ref<ExtrudedTube>>& tubes) {
    for (const Ref<ExtrudedTube>& tube : tubes) {
        int inside = 0;
        for (const ExtrudedTube::Chain& link : tube->chains) {
            const Vec3 point = link.transform->Position();
            if (Contains(point)) ++inside;
            Touch(point);
        }
        const auto touched = std::ranges::count(boundariesContains, true);
        if (inside > 0 && touched > 0) {
            // With 15 of 20 links inside and 4 of 6 segments touched: 100 * 15 * 4 / (20 * 6) =
            // 50. Rounding up gives even the slightest hit at least 1. An empty tube has nothing
            // inside, so it never gets to this division.
            return Math::CeilToInt(100.0 * inside * double(touched) / double(tube->chains.size() * SegmentCount));
        }
    }
    return 0;
}

void NigiriPlate::Touch(Vec3 point) {
    const Vec3 local = Self().InverseTransformPoint(point);
    // Marks are only added here and stay until `Prepare` runs again, so a segment counts even
    // after the rice has left it.
    for (int i = 0; i < SegmentCount; ++i) boundariesContains[i] |= boundaries[i].Contains(local);
}

void NigiriPlate::UpdateMaterial(const MaterialPtr& material) {
    for (MeshRenderer* renderer : Self().GetAllInChildren<MeshRenderer>()) renderer->SetMaterial(material);
}
