/*
 * Collects the slabs and finish line of a sashimi course and answers where a world point lies
 * among them. `Prepare` fills the list that both lookups search.
 */
#include "game/fish/sashimi/FishSliceLevel.h"

#include "game/fish/sashimi/Slice.h"
#include "game/fish/sashimi/SliceLine.h"
#include "game/rolling/track/FinishLine.h"

void FishSliceLevel::Prepare() {
    const std::vector<Slice*> found = Self().GetAllInChildren<Slice>();
    Slices.assign(found.begin(), found.end());
    FinishLine = Self().GetInChildren<::FinishLine>();
    for (Slice* slice : found) slice->Prepare();
}

Slice* FishSliceLevel::GetSliceAtPoint(Vec3 point) const {
    // Where slabs overlap, the first in the list wins.
    const auto found =
        std::ranges::find_if(Slices, [point](const Ref<Slice>& slice) { return slice->Contains(point); });
    return found == Slices.end() ? nullptr : found->Get();
}

Vec3 FishSliceLevel::GetClosestLine(Vec3 position) const {
    // `std::ranges::min` needs at least one element, so a course without slabs gives the zero
    // vector.
    if (Slices.empty()) return {};
    const Ref<Slice> nearest = std::ranges::min(
        Slices, {}, [position](const Ref<Slice>& slice) { return Vec3::Distance(slice->Self().Position(), position); });
    // The point is brought into the slab's space, where the line's points are, and heights are
    // left out of the comparison. The returned point keeps its own height. The slab must have a
    // line, or `at` throws.
    const Vec3 local = nearest->Self().InverseTransformPoint(position).WithY(0);
    return std::ranges::min(nearest->lines.at(0).renderer->poistions, {},
                            [local](Vec3 point) { return Vec3::Distance(point.WithY(0), local); });
}
