#pragma once

#include <functional>
#include <string>

#include "engine/math/Quat.h"
#include "engine/math/Vec4.h"

class Node;

/// One property of one node that clips write. Whatever its kind, a value travels as a `Vec4`.
struct AnimationChannel {
    enum class Kind { Position, Rotation, Scale, Active, Float };
    using Setter = std::function<void(Node&, float)>;

    std::string path;
    Kind kind = Kind::Position;
    std::string property{};  ///< Tells the floats of one node apart.
    Setter setter{};
    float restFloat = 0;

    bool SameTarget(const AnimationChannel& other) const;
    /// The node this channel writes under `root`; null when there is none.
    Node* FindNode(Node& root) const;

    Vec4 ReadRest(const Node& node) const;
    void Write(Node& node, Vec4 value) const;
    /// Adds a position or float, turns a rotation, multiplies a scale.
    Vec4 Offset(Vec4 base, Vec4 offset) const;
    Vec4 Blend(Vec4 from, Vec4 to, float weight) const;

    static Vec4 Pack(Quat q) { return {q.x, q.y, q.z, q.w}; }
};
