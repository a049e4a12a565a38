#pragma once

#include <array>

#include "engine/math/Vec3.h"

/// The one skeleton of all people. A figure stands on y = 0, faces +z and is about 27 tall; its right hand is at +x.
/// At rest no bone is turned, and arms and legs hang straight down.
namespace Skeleton {

/// In hierarchy order. A limb's three bones follow each other.
enum Bone {
    Hips,
    Spine,
    Neck,
    Head,
    LeftArm,
    LeftForeArm,
    LeftHand,
    RightArm,
    RightForeArm,
    RightHand,
    LeftUpLeg,
    LeftLeg,
    LeftFoot,
    RightUpLeg,
    RightLeg,
    RightFoot,
    BoneCount
};

struct Joint {
    const char* name;
    /// -1 for the hips.
    int parent;
    /// In the figure's space.
    Vec3 rest;
};

inline constexpr std::array<Joint, BoneCount> Joints{{
    {"mixamorigHips", -1, {0, 9, 0}},
    {"mixamorigSpine", Hips, {0, 12, 0}},
    {"mixamorigNeck", Spine, {0, 18, 0}},
    {"mixamorigHead", Neck, {0, 19, 0}},
    {"mixamorigLeftArm", Spine, {-3.1, 16.5, 0}},
    {"mixamorigLeftForeArm", LeftArm, {-3.1, 12.7, 0}},
    {"mixamorigLeftHand", LeftForeArm, {-3.1, 8.7, 0}},
    {"mixamorigRightArm", Spine, {3.1, 16.5, 0}},
    {"mixamorigRightForeArm", RightArm, {3.1, 12.7, 0}},
    {"mixamorigRightHand", RightForeArm, {3.1, 8.7, 0}},
    {"mixamorigLeftUpLeg", Hips, {-1.7, 8.6, 0}},
    {"mixamorigLeftLeg", LeftUpLeg, {-1.7, 5, 0}},
    {"mixamorigLeftFoot", LeftLeg, {-1.7, 1.4, 0}},
    {"mixamorigRightUpLeg", Hips, {1.7, 8.6, 0}},
    {"mixamorigRightLeg", RightUpLeg, {1.7, 5, 0}},
    {"mixamorigRightFoot", RightLeg, {1.7, 1.4, 0}},
}};

/// The origin of the head's space, in which faces, hair and hats are modelled. The head's radius is about 4.5.
constexpr Vec3 HeadCentre{0, 21.9, 0.3};

/// A bone's rest position in its parent's space.
constexpr Vec3 LocalRest(int bone) {
    const Joint& joint = Joints[bone];
    return joint.parent < 0 ? joint.rest : joint.rest - Joints[joint.parent].rest;
}

}  // namespace Skeleton
