#pragma once

#include "engine/ui/layout/LayoutGroup.h"

/// Fans its children out on a circle round its pivot, the last child first.
class CircleLayout : public LayoutGroup {
public:
    void Up() { Rebuild(); }

    float radius = 0;
    /// Degrees between neighbours.
    float offset = 0;
    /// The direction about which they spread, in degrees anticlockwise from the right.
    float startPosOffset = 90;

private:
    Vec2 Measure(std::span<const Item>) const override { return Vec2::One * 2 * radius; }
    void Arrange(std::span<const Item> items, const Rect&) const override {
        float angle = startPosOffset + offset * (float(items.size()) - 1) / 2;
        for (const Item& item : items) {
            item.rect->Self().SetLocalPosition({Vec2::Polar(angle, radius), 0});
            angle -= offset;
        }
    }
};
