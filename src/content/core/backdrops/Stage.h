#pragma once

#include "engine/model/Primitives.h"

/// The room is modelled as its cameras see it, in stage space: x runs along the counter to the right, y is up from the
/// counter's top, and z leads away from the viewer. In the world, stage x is +z and stage z is -x.
namespace Stage {

constexpr float CellLength = 100;
/// A kitchen cell is dressed in three stretches, so that those out of sight cost nothing.
constexpr float StretchLength = CellLength / 3;
constexpr float FloorY = -12.5f;
constexpr float CeilingY = 75;
/// The cook's edge of the counter, and its far edge in the kitchen and at an order table.
constexpr float CounterNear = -36, KitchenCounterFar = 24, OrderCounterFar = 8;
/// The kitchen's wall, the nearer wall behind a customer, and the wall behind the cook.
constexpr float KitchenWall = 60, OrderWall = 30, RearWall = -90;

/// The material slots of every piece.
constexpr int WoodSlot = 1, GlowSlot = 2;

/// A flat outline standing upright and facing the viewer.
inline Shape Cutout(const Shapes::Outline& outline, Color color) {
    return Shapes::Flat(outline).Turn(-90, 0, 0).Paint(color, 0);
}

inline Shape Panel(float width, float height, Color color) {
    const float x = width / 2, y = height / 2;
    return Cutout({{-x, -y}, {x, -y}, {x, y}, {-x, y}}, color);
}

inline Shape Disc(float radius, Color color, int points = 16) {
    return Cutout(Shapes::Circle(radius, points), color);
}

/// A cheap box with softened edges.
inline Shape Beam(Vec3 size, Color color) {
    return Shapes::Box(size, Math::Min(size.MinComponent() * 0.3f, 0.5f), 1).Paint(color);
}

}  // namespace Stage
