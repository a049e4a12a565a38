// The tweens that move, turn and scale a node.

#include "engine/flow/TweenState.h"

namespace {

// A getter and a setter of `Node`, so that one builder can serve world and local properties alike.
template <class T>
struct Property {
    T (Node::*get)() const;
    Node& (Node::*set)(T);
};

constexpr Property<Vec3> WorldPosition{&Node::Position, &Node::SetPosition};
constexpr Property<Vec3> LocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property<Vec3> LocalScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr Property<Quat> WorldRotation{&Node::Rotation, &Node::SetRotation};
constexpr Property<Quat> LocalRotation{&Node::LocalRotation, &Node::SetLocalRotation};

/// A tween whose `begin(node)` reads the start and answers how to apply progress.
Tween Starting(AnyNode target, float duration, std::function<Tween::Apply(Node&)> begin) {
    Node* node = target.Get();
    if (!node) return {};
    // The tween is made without an apply function, which `begin` supplies. The start value is
    // therefore read when `begin` runs, not when the tween is made.
    const Tween tween = Tween::Progress(node, duration, {});
    TweenState::Of(tween)->begin = [node, begin = std::move(begin)](bool) { return begin(*node); };
    return tween;
}

Tween Whole(AnyNode target, Property<Vec3> property, Vec3 to, float duration) {
    Node* node = target.Get();
    if (!node) return {};
    const auto get = [=] { return (node->*property.get)(); };
    return Tween::To(node, get, [=](Vec3 value) { (node->*property.set)(value); }, to, duration);
}

// The setter reads the whole vector again on each call and replaces one component, so tweens of
// different axes can share a node. With (1, 2, 3), axis 1 and value 5, it writes (1, 5, 3).
Tween OneAxis(AnyNode target, Property<Vec3> property, int axis, float to, float duration) {
    Node* node = target.Get();
    if (!node) return {};
    const auto set = [=](float value) {
        Vec3 whole = (node->*property.get)();
        whole[axis] = value;
        (node->*property.set)(whole);
    };
    return Tween::To(node, [=] { return (node->*property.get)()[axis]; }, set, to, duration);
}

// Replaces each span by 12 short steps along a cubic Hermite curve, so three points become 1 + 2 *
// 12 = 25. The slope at an inner point is half the way between its neighbours, for the span before
// and the span after, so the path has no corner there. At the ends, the end point stands in for
// the missing neighbour. Needs at least one point; `Along` puts the node's own position first.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
    constexpr int StepsPerSpan = 12;
    std::vector<Vec3> smooth{points.front()};
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 a = points[i], b = points[i + 1];
        const Vec3 leaving = (b - points[i ? i - 1 : 0]) / 2;
        const Vec3 arriving = (points[std::min(i + 2, points.size() - 1)] - a) / 2;
        for (int step = 1; step <= StepsPerSpan; ++step) {
            const float t = float(step) / StepsPerSpan;
            smooth.push_back(Math::Mix(a, b, t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * t * (1 - t));
        }
    }
    return smooth;
}

// Walks the spans until the distance falls within one. For points at x = 0, 3 and 10 and distance
// 5, the first span uses up 3 and the remaining 2 lead to x = 5. Beyond the end, the answer is the
// last point.
Vec3 PointAlong(const std::vector<Vec3>& points, float distance) {
    for (size_t i = 1; i < points.size(); ++i) {
        const float span = Vec3::Distance(points[i - 1], points[i]);
        if (distance < span) return Vec3::MoveTowards(points[i - 1], points[i], distance);
        distance -= span;
    }
    return points.back();
}

Tween Along(AnyNode target, Property<Vec3> property, std::vector<Vec3> waypoints, float duration, PathType type) {
    return Starting(target, duration, [=](Node& node) {
        std::vector<Vec3> points{(node.*property.get)()};
        points.insert(points.end(), waypoints.begin(), waypoints.end());
        if (type == PathType::Smooth) points = Smoothed(points);
        float length = 0;
        for (size_t i = 1; i < points.size(); ++i) length += Vec3::Distance(points[i - 1], points[i]);
        // Progress is a share of the path's length, so the spacing of the waypoints does not
        // affect the speed. From 1 on, the last point is set exactly, free of rounding in the
        // summed lengths.
        return [=, &node](float t) { (node.*property.set)(t >= 1 ? points.back() : PointAlong(points, t * length)); };
    });
}

Tween TurnTo(AnyNode target, Property<Quat> property, Quat to, float duration) {
    return Starting(target, duration, [=](Node& node) {
        const Quat from = (node.*property.get)();
        return [=, &node](float t) { (node.*property.set)(Quat::SlerpUnclamped(from, to, t)); };
    });
}

Tween Turn(AnyNode target, Property<Quat> property, Vec3 euler, float duration, RotateMode mode) {
    if (mode == RotateMode::Shortest) return TurnTo(target, property, Quat::Euler(euler), duration);
    return Starting(target, duration, [=](Node& node) {
        const Quat from = (node.*property.get)();
        return [=, &node, fromEuler = from.EulerAngles()](float t) {
            // Scaling the angles keeps whole turns: two turns about one axis stand at half a turn
            // for t = 0.25, where a slerp would see no turn at all. Multiplying on the right turns
            // about the node's own axes, on the left about the axes outside it.
            const Quat added = Quat::Euler(euler * t);
            (node.*property.set)(mode == RotateMode::LocalAdd   ? from * added
                                 : mode == RotateMode::WorldAdd ? added * from
                                                                : Quat::Euler(Math::Mix(fromEuler, euler, t)));
        };
    });
}

/// The share of a punch that shows at `t`: swings that get slower and smaller, and end at rest.
float PunchShare(float t, int swings, float elasticity) {
    // Even swings peak on the positive side, odd ones on the negative side, scaled by
    // `elasticity`. The last peak and the one before the first are 0, so the punch starts and ends
    // at rest.
    const auto peak = [&](int swing) {
        const float size = swing < 0 || swing == swings - 1 ? 0 : 1 - float(swing) / swings;
        return swing % 2 == 0 ? size : -size * elasticity;
    };
    // Swing k lasts k + 1 units. With 4 swings and elasticity 1 there are 10 units, and the peaks
    // 1, -0.75, 0.5 and 0 come at t = 0.1, 0.3, 0.6 and 1. At t = 0.2, one of the 2 units goes to
    // the first swing and the other is half of the second, so the share is 1 - 1.75 * 0.75 =
    // -0.3125.
    float remaining = Math::Clamp01(t) * swings * (swings + 1) / 2;
    int swing = 0;
    while (swing < swings - 1 && remaining > swing + 1) remaining -= ++swing;
    return Math::Mix(peak(swing - 1), peak(swing), Eased(Ease::OutQuad, remaining / (swing + 1)));
}

Tween Punch(AnyNode target, float duration, int vibrato, float elasticity, const std::function<void(float)>& show) {
    if (!target.Get()) return {};
    // At least two, because a single swing would also be the last one, whose peak is 0, and
    // nothing would show.
    const int swings = std::max(2, int(vibrato * duration));
    const auto apply = [=](float t) { show(PunchShare(t, swings, Math::Clamp01(elasticity))); };
    // Linear, because `PunchShare` already eases each swing.
    const Tween tween = Tween::Progress(target.Get(), duration, apply).Ease(Ease::Linear);
    TweenState::Of(tween)->onKill = {target.Get(), [show] { show(0); }};
    return tween;
}

/// The value that the punches of one node's property swing round.
struct Rest {
    Vec3 value;
    // No finite value equals infinity, so the first call takes the node's present value as the
    // rest on each axis.
    Vec3 lastShown = Vec3::All(Math::Infinity);
};

// Overlapping punches of one property share a rest; otherwise the second would take a swung value
// for the rest and leave the node displaced. The map holds weak pointers, so a rest lives as long
// as the functions from `Swinging` that hold it.
std::shared_ptr<Rest> RestOf(const Node& node, bool isScale) {
    static auto& rests = RunStatic<std::map<std::pair<ObjectId, bool>, std::weak_ptr<Rest>>>();
    std::erase_if(rests, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<Rest>& known = rests[{node.Id(), isScale}];
    const auto rest = known.expired() ? std::make_shared<Rest>() : known.lock();
    known = rest;
    return rest;
}

std::function<void(float)> Swinging(Node* node, Property<Vec3> property, Vec3 punch) {
    if (!node) return {};
    return [=, rest = RestOf(*node, property.get == LocalScale.get)](float share) {
        const Vec3 present = (node->*property.get)();
        for (int axis = 0; axis < 3; ++axis) {
            // What someone else has written since becomes the new rest.
            if (present[axis] != rest->lastShown[axis]) rest->value[axis] = present[axis];
        }
        // With rest 1 and punch 0.2, share 0.5 shows 1.1. If other code then writes 2, that
        // becomes the rest, and share 0.25 shows 2.05.
        rest->lastShown = rest->value + punch * share;
        (node->*property.set)(rest->lastShown);
    };
}

}  // namespace

Tween Tween::Move(AnyNode node, Vec3 to, float duration) {
    return Whole(node, WorldPosition, to, duration);
}

Tween Tween::MoveX(AnyNode node, float to, float duration) {
    return OneAxis(node, WorldPosition, 0, to, duration);
}

Tween Tween::MoveY(AnyNode node, float to, float duration) {
    return OneAxis(node, WorldPosition, 1, to, duration);
}

Tween Tween::MoveZ(AnyNode node, float to, float duration) {
    return OneAxis(node, WorldPosition, 2, to, duration);
}

Tween Tween::LocalMove(AnyNode node, Vec3 to, float duration) {
    return Whole(node, LocalPosition, to, duration);
}

Tween Tween::LocalMoveX(AnyNode node, float to, float duration) {
    return OneAxis(node, LocalPosition, 0, to, duration);
}

Tween Tween::LocalMoveY(AnyNode node, float to, float duration) {
    return OneAxis(node, LocalPosition, 1, to, duration);
}

Tween Tween::LocalMoveZ(AnyNode node, float to, float duration) {
    return OneAxis(node, LocalPosition, 2, to, duration);
}

Tween Tween::Scale(AnyNode node, Vec3 to, float duration) {
    return Whole(node, LocalScale, to, duration);
}

Tween Tween::ScaleX(AnyNode node, float to, float duration) {
    return OneAxis(node, LocalScale, 0, to, duration);
}

Tween Tween::ScaleY(AnyNode node, float to, float duration) {
    return OneAxis(node, LocalScale, 1, to, duration);
}

Tween Tween::ScaleZ(AnyNode node, float to, float duration) {
    return OneAxis(node, LocalScale, 2, to, duration);
}

Tween Tween::Path(AnyNode node, std::vector<Vec3> points, float duration, PathType type) {
    return Along(node, WorldPosition, std::move(points), duration, type);
}

Tween Tween::Rotate(AnyNode node, Vec3 euler, float duration, RotateMode mode) {
    return Turn(node, WorldRotation, euler, duration, mode);
}

Tween Tween::RotateTo(AnyNode node, Quat to, float duration) {
    return TurnTo(node, WorldRotation, to, duration);
}

Tween Tween::LocalPath(AnyNode node, std::vector<Vec3> points, float duration, PathType type) {
    return Along(node, LocalPosition, std::move(points), duration, type);
}

Tween Tween::LocalRotate(AnyNode node, Vec3 euler, float duration, RotateMode mode) {
    return Turn(node, LocalRotation, euler, duration, mode);
}

Tween Tween::LocalRotateTo(AnyNode node, Quat to, float duration) {
    return TurnTo(node, LocalRotation, to, duration);
}

Tween Tween::PunchScale(AnyNode node, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(node, duration, vibrato, elasticity, Swinging(node.Get(), LocalScale, punch));
}

Tween Tween::PunchPosition(AnyNode node, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(node, duration, vibrato, elasticity, Swinging(node.Get(), LocalPosition, punch));
}

Tween Tween::PunchRotation(AnyNode node, Vec3 punch, float duration, int vibrato, float elasticity) {
    // `shown` is shared because the tween's apply function and its `onKill` hold separate copies
    // of this function and must agree on the last swing.
    const auto show = [target = node.Get(), punch, shown = std::make_shared<Quat>()](float share) {
        const Quat swing = Quat::Euler(punch * share);
        // Takes out the last swing before adding the new one, so swings do not pile up.
        target->SetLocalRotation(target->LocalRotation() * std::exchange(*shown, swing).Inverse() * swing);
    };
    return Punch(node, duration, vibrato, elasticity, show);
}

Tween Tween::Jump(AnyNode target, Vec3 to, float height, int jumps, float duration) {
    const auto begin = [=](Node& node) {
        return [=, &node, from = node.Position()](float t) {
            // The lift is a parabola that is 0 at both ends of a hop and `height` in the middle.
            // With height 2 and 2 jumps, t = 0.25 gives hop 0.5 and a lift of 2, and t = 0.5 gives
            // hop 0 and no lift.
            const float hop = Math::Repeat(t * jumps, 1);
            node.SetPosition(Math::Mix(from, to, t) + Vec3::Up * (4 * height * hop * (1 - hop)));
        };
    };
    // Linear progress gives each hop the same time. The `::` is needed because `Ease` alone names
    // the method inside a `Tween` member.
    return Starting(target, duration, begin).Ease(::Ease::Linear);
}
