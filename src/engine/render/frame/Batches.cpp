/*
 * Turns the visible items of a pass into batches in drawing order. VisibleBatches cuts the list
 * into runs of equal depthGroup and hands each to AppendInOrder, which keeps the given order, or
 * to AppendSorted, which puts solids before blended items. The batches point into the pass's
 * items, so those must outlive them and stay in place.
 */
#include "engine/render/frame/Batches.h"

#include <algorithm>
#include <unordered_map>

namespace {

using Items = std::span<const DrawItem*>;

bool LookAlike(const DrawItem& a, const DrawItem& b) {
    return a.mesh == b.mesh && a.range.firstIndex == b.range.firstIndex && a.thinned == b.thinned &&
           a.material == b.material && a.properties == b.properties && a.receivesShadow == b.receivesShadow &&
           a.clip == b.clip && a.depthGroup == b.depthGroup && a.IsMirrored() == b.IsMirrored();
}

void AppendInOrder(Items items, std::vector<Batch>& batches) {
    for (const DrawItem* item : items) {
        // Only neighbours merge, as order counts here: A, A, B, A makes three batches. LookAlike
        // compares depthGroup, so a run does not join the batch of the run before it.
        if (batches.empty() || !LookAlike(*batches.back().item, *item)) batches.push_back({item, {}});
        batches.back().instances.push_back(item);
    }
}

void AppendSorted(Items items, std::vector<Batch>& batches) {
    const auto firstBlended = std::stable_partition(items.begin(), items.end(), std::mem_fn(&DrawItem::IsOpaque));
    const Items solids(items.begin(), firstBlended);
    const Items blended(firstBlended, items.end());

    // Large things come later than their middle would say, since small ones stand on them and hide part of them.
    std::ranges::stable_sort(solids, {}, [](const DrawItem* item) {
        // A box of 8 at distance 10 sorts as 12, after one of 1 at distance 11, which sorts as
        // 11.25.
        return item->distance + item->box.Transformed(item->toEye).Size().MaxComponent() / 4;
    });
    std::ranges::move(SolidBatches(solids), std::back_inserter(batches));
    // Lower sortingOrder comes first; within one, the negated distance puts 9 before 5.
    std::ranges::stable_sort(blended, {},
                             [](const DrawItem* item) { return std::pair(item->sortingOrder, -item->distance); });
    AppendInOrder(blended, batches);
}

}  // namespace

std::vector<Batch> SolidBatches(std::span<const DrawItem* const> items) {
    std::vector<Batch> batches;
    // Holds indices rather than pointers, since growing `batches` may move its elements. A batch
    // keeps the place of its first item, and later ones that look alike join it there.
    std::unordered_map<const Mesh*, std::vector<std::size_t>> batchesOfMesh;
    for (const DrawItem* item : items) {
        std::vector<std::size_t>& candidates = batchesOfMesh[item->mesh.get()];
        const auto alike =
            std::ranges::find_if(candidates, [&](std::size_t i) { return LookAlike(*batches[i].item, *item); });
        if (alike != candidates.end()) {
            batches[*alike].instances.push_back(item);
        } else {
            candidates.push_back(batches.size());
            batches.push_back({item, {item}});
        }
    }
    return batches;
}

std::vector<Batch> VisibleBatches(const Pass& pass) {
    std::vector<const DrawItem*> items;
    for (const DrawItem& item : pass.items) {
        if (item.visible) items.push_back(&item);
    }

    std::vector<Batch> batches;
    for (auto first = items.begin(); first != items.end();) {
        const int group = (*first)->depthGroup;
        const auto last =
            std::find_if(first, items.end(), [group](const DrawItem* item) { return item->depthGroup != group; });
        if (pass.ordered && group == 0) {
            AppendInOrder({first, last}, batches);
        } else {
            AppendSorted({first, last}, batches);
        }
        first = last;
    }
    return batches;
}
