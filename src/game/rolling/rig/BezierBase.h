#pragma once

#include "engine/Core.h"

/// A quadratic curve in the space of the moved node's parent.
struct BezierBase {
    /// `t` is clamped to 0..1.
    Vec3 GetPoint(float t) const { return Vec3::Lerp(Vec3::Lerp(p0, p1, t), Vec3::Lerp(p1, p2, t), t); }
    Vec3 GetPoint(const Affine& matrix, float t) const { return matrix.Point(GetPoint(t)); }
    Quat GetStartRotation() const { return Quat::LookRotation((p1 - p0).Normalized()); }
    Quat GetEndRotation() const { return Quat::LookRotation((p2 - p1).Normalized()); }

    BezierBase Moved(Vec3 offset) const { return {p0 + offset, p1 + offset, p2 + offset}; }

    void Move(Node& node, float t) const { node.SetLocalPosition(GetPoint(t)); }
    /// The tween belongs to `mover`, so that completing the node's own tweens leaves it running.
    Tween DoMoveFroward(Component& mover, float duration) const { return DoMove(mover, 0, 1, duration); }
    Tween DoMoveBackward(Component& mover, float duration) const { return DoMove(mover, 1, 0, duration); }

    Vec3 p0, p1, p2;

private:
    Tween DoMove(Component& mover, float from, float to, float duration) const {
        return Tween::Value(mover, from, to, duration, [*this, &mover](float t) { Move(mover.Self(), t); });
    }
};
