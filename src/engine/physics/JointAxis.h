#pragma once

/// How far a joint lets its bodies move along or about one axis, from the pose they had when joined.
struct JointAxis {
    enum class Motion { Locked, Limited, Free };

    Motion motion = Motion::Locked;
    /// World units for a linear axis, degrees for an angular one.
    float low = 0;
    float high = 0;

    static JointAxis Locked() { return {}; }
    static JointAxis Free() { return {Motion::Free}; }
    static JointAxis Limited(float low, float high) { return {Motion::Limited, low, high}; }
    /// The same limit both ways; its sign does not matter.
    static JointAxis Limited(float limit) { return limit < 0 ? Limited(limit, -limit) : Limited(-limit, limit); }
};
