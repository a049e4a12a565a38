#pragma once

#include "engine/ui/layout/LayoutGroup.h"

/// Puts children one after another at their own sizes, or at flexible ones (see `LayoutElement`).
class LineLayout : public LayoutGroup {
public:
    float spacing = 0;
    bool stretchAcross = false;  ///< Makes each child as high as the row, or as wide as the column.

protected:
    explicit LineLayout(int axis) : axis(axis) {}

private:
    Vec2 Measure(std::span<const Item> items) const override;
    void Arrange(std::span<const Item> items, const Rect& area) const override;

    int axis;
};

/// From left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};
