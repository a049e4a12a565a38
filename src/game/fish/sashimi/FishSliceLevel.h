#pragma once

#include "engine/Core.h"

class FinishLine;
class Slice;

/// A sashimi course: a row of slabs, and a finish line beyond them.
class FishSliceLevel : public Component {
public:
    /// Finds the slabs and the finish line below it, and prepares the slabs.
    void Prepare();
    /// Null when no slab holds the world point. Strips are never found.
    Slice* GetSliceAtPoint(Vec3 point) const;
    /// The point of the nearest slab's first guide line at which a knife coming from `position` arrives, in that slab's
    /// space.
    Vec3 GetClosestLine(Vec3 position) const;

    std::vector<Ref<Slice>> Slices;
    Ref<::FinishLine> FinishLine;
};
