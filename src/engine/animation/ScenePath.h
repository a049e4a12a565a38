#pragma once

#include "engine/flow/Event.h"
#include "engine/math/BezierPath.h"
#include "engine/scene/Component.h"

/// A Bezier path that stands in the world with its node. Points and distances are the world's, so the node should be
/// scaled evenly.
class ScenePath : public Component {
public:
    /// The path is in the node's space.
    static ScenePath& AddTo(Node& node, BezierPath path);

    const BezierPath& LocalPath() const { return path; }
    void SetLocalPath(BezierPath value);

    float Length() const;
    Vec3 PointAt(float distance, EndOfPathInstruction end = EndOfPathInstruction::Stop) const;
    Vec3 DirectionAt(float distance, EndOfPathInstruction end = EndOfPathInstruction::Stop) const;
    Quat RotationAt(float distance, EndOfPathInstruction end = EndOfPathInstruction::Stop) const;
    /// How far along the path the place nearest to `point` lies.
    float ClosestDistance(Vec3 point) const;

    /// Raised by `SetLocalPath`.
    Event<> pathUpdated;

private:
    float WorldScale() const;
    float ToLocal(float distance) const;

    BezierPath path;
};
