/*
 * Lays out rows and columns with the same code, where axis 0 is x and axis 1 is y. Measure adds up
 * gaps and fixed lengths, and Arrange shares the rest among flexible items, or uses it to align
 * the line if there are none.
 */
#include "engine/ui/layout/LineLayout.h"

Vec2 LineLayout::Measure(std::span<const Item> items) const {
    const int across = 1 - axis;
    Vec2 needed;
    for (const Item& item : items) {
        if (&item != &items.front()) needed[axis] += spacing;
        if (!item.flexible[axis]) needed[axis] += item.size[axis];
        needed[across] = Math::Max(needed[across], item.size[across]);
    }
    return needed;
}

void LineLayout::Arrange(std::span<const Item> items, const Rect& area) const {
    const int across = 1 - axis;
    float weights = 0;
    for (const Item& item : items) weights += item.flexible[axis].value_or(0);
    const float spare = (area.Size() - Measure(items))[axis];
    // A length of 300 with one fixed item of 100, weights 1 and 3 and two gaps of 10 leaves 180,
    // so 45 for each weight: 45 and 135. If nothing is left, flexible items get 0.
    const float perWeight = weights > 0 ? Math::Max(spare, 0) / weights : 0;

    const bool downwards = axis == 1;
    // What the weights did not use goes before the first item: 100 spare at an align of 0.5 starts
    // at 50. A column is covered from the top while align.y counts from the bottom, hence the
    // reversal.
    float covered = (spare - perWeight * weights) * (downwards ? 1 - align.y : align.x);
    for (const Item& item : items) {
        Vec2 size = item.size;
        if (item.flexible[axis]) size[axis] = *item.flexible[axis] * perWeight;
        if (stretchAcross || item.flexible[across]) size[across] = area.Size()[across];
        Vec2 corner = area.At(align) - size * align;
        corner[axis] = downwards ? area.max.y - covered - size.y : area.min.x + covered;
        Put(item, {corner, corner + size});
        covered += size[axis] + spacing;
    }
}
