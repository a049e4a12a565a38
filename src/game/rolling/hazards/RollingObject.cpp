/*
 * Tests a piece against the roll's box and, once rolled over, fixes it to the roll's surface.
 */
#include "game/rolling/hazards/RollingObject.h"

#include "game/rolling/roll/Roll.h"

bool RollingObject::Intersect(const Bounds& box) const {
    const Vec3 size = (bounds.Size() * Self().LocalScale()).Abs();
    return Bounds::FromCenter(Self().TransformPoint(bounds.Center()), size).Intersects(box);
}

void RollingObject::OnTouch(Roll&) {
    IsRollNow = true;
}

void RollingObject::OnRolled(Roll& roll) {
    Self().SetParent(roll.Root());
    const Vec3 place = Self().LocalPosition();
    // Only y and z are rescaled, so the piece keeps its place along the roll: with a radius of 1
    // and a layer of 0.1, (2, 0, 3) becomes (2, 0, 1.1).
    const Vec3 onSurface = place.WithX(0).Normalized() * (roll.CalculatedRadius + roll.LayerThickness());
    Self().SetLocalPosition(onSurface.WithX(place.x));
}
