#pragma once

#include <vector>

#include "engine/math/Quat.h"

/// How a distance past either end of a path is read.
enum class EndOfPathInstruction { Loop, Reverse, Stop };

/// A curve of cubic pieces, measured so that it can be travelled at an even speed.
///
///     auto path = BezierPath::Through({{0, 0, 0}, {5, 0, 5}, {0, 0, 10}});
///     Vec3 halfway = path.PointAt(path.Length() / 2);
class BezierPath {
public:
    /// A point on the path with its two handles, which are offsets from it.
    struct Anchor {
        Vec3 point, in, out;
    };

    /// A path of no length at the origin.
    BezierPath() = default;
    /// A smooth path through the points. A closed one returns to the first.
    static BezierPath Through(const std::vector<Vec3>& points, bool closed = false);
    static BezierPath FromAnchors(const std::vector<Anchor>& anchors, bool closed = false);

    float Length() const { return samples.back().distance; }
    bool IsClosed() const { return closed; }

    Vec3 PointAt(float distance, EndOfPathInstruction end = EndOfPathInstruction::Stop) const;
    /// The unit direction of travel, which points backwards on the way back under `Reverse`.
    Vec3 DirectionAt(float distance, EndOfPathInstruction end = EndOfPathInstruction::Stop) const;
    /// Takes +z to the direction of travel and +y towards `up`, then rolls by `normalsAngle`.
    Quat RotationAt(float distance, EndOfPathInstruction end = EndOfPathInstruction::Stop) const;

    /// How far along the path the place nearest to `point` lies.
    float ClosestDistance(Vec3 point) const;
    Vec3 ClosestPoint(Vec3 point) const { return PointAt(ClosestDistance(point)); }

    Vec3 up = Vec3::Up;      ///< Choose one that the path never runs along.
    float normalsAngle = 0;  ///< Degrees about the direction of travel.

private:
    struct Sample {
        Vec3 point;
        Vec3 direction = Vec3::Forward;
        float distance = 0;
    };

    void AddPiece(const Anchor& from, const Anchor& to);
    Sample SampleAt(float distance, EndOfPathInstruction end) const;

    std::vector<Sample> samples{Sample{}};
    bool closed = false;
};
