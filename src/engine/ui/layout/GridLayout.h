#pragma once

#include "engine/ui/layout/LayoutGroup.h"

/// Gives each child a cell, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    int columns = 3;
    Vec2 cellSize{100, 100};
    Vec2 spacing;

private:
    Vec2 Measure(std::span<const Item> items) const override;
    void Arrange(std::span<const Item> items, const Rect& area) const override;
};
