/*
 * Sizes and fills a grid of equal cells, taking a column count below 1 as 1.
 */
#include "engine/ui/layout/GridLayout.h"

Vec2 GridLayout::Measure(std::span<const Item> items) const {
    if (items.empty()) return {};
    const int perRow = std::max(columns, 1);
    // Rounds up: 7 items in 3 columns need (7 + 2) / 3 = 3 rows.
    const int rows = (int(items.size()) + perRow - 1) / perRow;
    // Each cell counts with a gap, and the last gap is taken off: 3 cells of 100 with gaps of 10
    // give 320.
    return Vec2(perRow, rows) * (cellSize + spacing) - spacing;
}

void GridLayout::Arrange(std::span<const Item> items, const Rect& area) const {
    const int perRow = std::max(columns, 1);
    // From the aligned point back to the block's top left: 320 centred in 0 to 500 starts at 250 -
    // 160 = 90.
    const Vec2 topLeft = area.At(align) + Measure(items) * (Anchor::TopLeft - align);
    for (int i = 0; i < int(items.size()); ++i) {
        // With y up, later rows go down, and the cell's height leads from its top to its lower
        // corner.
        const Vec2 corner = topLeft + Vec2(i % perRow, -(i / perRow)) * (cellSize + spacing) - Vec2(0, cellSize.y);
        Put(items[i], {corner, corner + cellSize});
    }
}
