#pragma once

#include "content/customers/people/Skeleton.h"
#include "engine/animation/AnimationClip.h"

/// How a person stands, told by where the hands and feet are; elbows and knees follow. A new one stands at ease.
/// For hands and feet x points outwards, so the same numbers suit both sides.
class Pose {
public:
    /// Places in the figure's space, carried along when the hips or the chest move.
    Pose Right(float x, float y, float z) const { return With(RightHandAt, {x, y, z}); }
    Pose Left(float x, float y, float z) const { return With(LeftHandAt, {x, y, z}); }
    Pose Hands(float x, float y, float z) const { return Right(x, y, z).Left(x, y, z); }
    /// Offsets from where they rest.
    Pose RightFoot(float x, float y, float z) const { return With(RightFootShift, {x, y, z}); }
    Pose LeftFoot(float x, float y, float z) const { return With(LeftFootShift, {x, y, z}); }
    Pose Feet(float x, float y, float z) const { return RightFoot(x, y, z).LeftFoot(x, y, z); }
    Pose Hips(float x, float y, float z) const { return With(HipsShift, {x, y, z}); }
    /// Moves the whole figure, feet and all.
    Pose Lift(float x, float y, float z) const { return With(FigureShift, {x, y, z}); }
    /// Euler degrees: x bows, y turns to the right and z leans to the left. `Body` turns all about the hips.
    Pose Body(float x, float y, float z) const { return With(BodyTurn, {x, y, z}); }
    Pose Chest(float x, float y, float z) const { return With(ChestTurn, {x, y, z}); }
    Pose Head(float x, float y, float z) const { return With(HeadTurn, {x, y, z}); }
    /// Tips what the hands hold towards the middle, by these degrees; it is otherwise upright.
    Pose Pour(float left, float right) const { return With(GripTilt, {left, right, 0}); }

    Pose operator+(const Pose& other) const;
    Pose operator-(const Pose& other) const { return *this + other * -1; }
    Pose operator*(float factor) const;

    /// The local rotation of each bone, then of the left and the right grip.
    using Rotations = std::array<Quat, Skeleton::BoneCount + 2>;
    Rotations Solve() const;
    Vec3 HipsPosition() const {
        return Skeleton::Joints[Skeleton::Hips].rest + values[HipsShift] + values[FigureShift];
    }

    /// The name of the node that a rotation belongs to.
    static const char* NodeName(int index);

private:
    enum Value {
        LeftHandAt,
        RightHandAt,
        LeftFootShift,
        RightFootShift,
        HipsShift,
        FigureShift,
        BodyTurn,
        ChestTurn,
        HeadTurn,
        GripTilt,
        Count
    };

    Pose With(Value which, Vec3 value) const;

    std::array<Vec3, Count> values{Vec3{5.3, 9.4, 0.9}, Vec3{5.3, 9.4, 0.9}};
};

/// Poses over time: keys, or a function of the seconds.
using Motion = AnimationTrack<Pose>;

/// From one pose to the other and back, every `period` seconds.
Motion Swing(Pose from, Pose to, float period);

/// One motion after another, each from its start time, with a short blend between them.
Motion InTurn(std::vector<std::pair<float, Motion>> parts);

/// A clip for the skeleton.
AnimationClip Act(std::string name, float length, Motion motion);
/// A looping `Swing`.
AnimationClip Cycle(std::string name, Pose from, Pose to, float period);
