#pragma once

#include "engine/render/frame/Pass.h"

/// Items that look alike, drawn as instances in one call.
struct Batch {
    const DrawItem* item;  ///< The first of them.
    std::vector<const DrawItem*> instances;

    int TriangleCount() const { return static_cast<int>(item->range.indexCount / 3 * instances.size()); }
    int ShadowTriangleCount() const {
        const Submesh& cast = item->shadowRange.indexCount > 0 ? item->shadowRange : item->range;
        return static_cast<int>(cast.indexCount / 3 * instances.size());
    }
};

/// What the camera sees, in drawing order: solids front to back, then blended surfaces back to front. An ordered pass
/// is sorted only within each run of renderers.
std::vector<Batch> VisibleBatches(const Pass& pass);

/// Solids in any order.
std::vector<Batch> SolidBatches(std::span<const DrawItem* const> items);
