/*
 * Turns poses, told by hand and foot places, into bone rotations and packs motions into animation
 * clips. `Solve` sets the hips, spine and head and then bends each arm and leg with `Reach`, which
 * finds the elbow or knee by geometry. `Act` gives each animated node its own track, and all the
 * tracks of a clip share one `Performer`, so a moment is solved once and not once per bone.
 */
#include "content/customers/people/Pose.h"

#include <memory>

using Skeleton::Joints;

namespace {

constexpr Vec3 LeftSide{-1, 1, 1};
// The grips are two extra slots after the bones. `Rotations`, `NodeName` and the loop in `Act`
// depend on this order.
constexpr int LeftGrip = Skeleton::BoneCount, RightGrip = LeftGrip + 1;

/// Bends the limb that begins at bone `first` so that it ends at `target`, with its joint towards `bendHint`.
/// Both are in the space of the limb's parent at rest. Gives the rotation of the lower bone in that space.
Quat Reach(Pose::Rotations& rotations, int first, Vec3 target, Vec3 bendHint) {
    const float upper = Skeleton::LocalRest(first + 1).Length(), lower = Skeleton::LocalRest(first + 2).Length();
    const Vec3 way = (target - Joints[first].rest).Normalized();
    // A target out of reach is aimed at without stretching the limb. The margin of 0.01 keeps a
    // slight bend, and the minimum of 1 avoids dividing by zero below.
    const float distance = Math::Clamp(Vec3::Distance(target, Joints[first].rest), 1, upper + lower - 0.01f);
    // The law of cosines gives how far along the way the joint lies, and Pythagoras how far aside.
    // With lengths 4 and 3 and a distance of 5, that is 3.2 along and 2.4 aside.
    const float along = (upper * upper - lower * lower + distance * distance) / (2 * distance);
    const float aside = std::sqrt(std::max(upper * upper - along * along, 0.0f));
    // Only the part of the hint at right angles to the way counts, so a hint must not point
    // straight along the limb.
    const Vec3 joint = way * along + Vec3::ProjectOnPlane(bendHint, way).Normalized() * aside;
    rotations[first] = Quat::FromTo(Vec3::Down, joint);
    // The lower bone is a child of the upper one, so its direction is first brought into the upper
    // bone's space.
    rotations[first + 1] = Quat::FromTo(Vec3::Down, rotations[first].Inverse() * (way * distance - joint));
    return rotations[first] * rotations[first + 1];
}

/// Remembers the last pose it solved, because each bone's track asks for the same moment.
class Performer {
public:
    explicit Performer(Motion motion) : motion(std::move(motion)) {}

    Vec3 HipsAt(float time) { return At(time).hips; }
    Vec3 EulerAt(float time, int index) { return At(time).rotations[index].EulerAngles(); }

private:
    const Performer& At(float time) {
        // An exact comparison is enough, since tracks asking for the same moment pass the same
        // number.
        if (time == solvedTime) return *this;
        const Pose pose = motion.Evaluate(time);
        solvedTime = time;
        hips = pose.HipsPosition();
        rotations = pose.Solve();
        return *this;
    }

    Motion motion;
    // Marks that nothing is solved yet; it must not be a time that a track can ask for.
    float solvedTime = -1;
    Vec3 hips;
    Pose::Rotations rotations;
};

}  // namespace

// Works on a copy, so one base pose can be varied many times. A later call replaces the same value
// and doesn't add to it.
Pose Pose::With(Value which, Vec3 value) const {
    Pose changed = *this;
    changed.values[which] = value;
    return changed;
}

// Adds everything, including the default hand places: two new poses add up to hands at x = 10.6.
// Add differences between poses instead.
Pose Pose::operator+(const Pose& other) const {
    Pose sum = *this;
    for (int i = 0; i < Count; ++i) sum.values[i] += other.values[i];
    return sum;
}

Pose Pose::operator*(float factor) const {
    Pose scaled = *this;
    for (Vec3& value : scaled.values) value *= factor;
    return scaled;
}

Pose::Rotations Pose::Solve() const {
    Rotations rotations;
    const Quat body = Quat::Euler(values[BodyTurn]);
    rotations[Skeleton::Hips] = body;
    rotations[Skeleton::Spine] = Quat::Euler(values[ChestTurn]);
    rotations[Skeleton::Head] = Quat::Euler(values[HeadTurn]);

    // The hand's place is in the space of the unturned chest, so turning the chest carries the arm
    // along. The spine must be set before this runs. For a hand at y = 16, halfway between 14 and
    // 18, the hint's y is -1.225.
    const auto arm = [&](int first, int grip, Vec3 side, Vec3 hand, float tilt) {
        // Elbows stand out while the hands are low, and hang when they are raised.
        const Vec3 elbowWay{1, Math::Lerp(-0.45f, -2, Math::InverseLerp(14, 18, hand.y)), -0.4};
        const Quat foreArm = Reach(rotations, first, hand * side, elbowWay * side);
        // Undoing the spine and forearm keeps what is held upright relative to the hips, whatever
        // the arm does. Multiplying by `side.x` makes a positive tilt lean towards the middle on
        // both sides.
        rotations[grip] = (rotations[Skeleton::Spine] * foreArm).Inverse() * Quat::Euler(0, 0, tilt * side.x);
    };
    arm(Skeleton::LeftArm, LeftGrip, LeftSide, values[LeftHandAt], values[GripTilt].x);
    arm(Skeleton::RightArm, RightGrip, Vec3::One, values[RightHandAt], values[GripTilt].y);

    const auto leg = [&](int first, Vec3 shift) {
        // Subtracting the hips' shift keeps the feet planted: hips lowered by 2.2 put the target
        // 2.2 nearer, and the knees bend. `FigureShift` is left out, so `Lift` takes the feet
        // along.
        const Vec3 foot = Joints[first + 2].rest + shift - body.Inverse() * values[HipsShift];
        // The foot undoes the leg's rotation, so the sole stays level with respect to the hips.
        rotations[first + 2] = Reach(rotations, first, foot, {0, 0.4, 1}).Inverse();
    };
    leg(Skeleton::LeftUpLeg, values[LeftFootShift] * LeftSide);
    leg(Skeleton::RightUpLeg, values[RightFootShift]);
    return rotations;
}

const char* Pose::NodeName(int index) {
    return index == LeftGrip ? "LeftGrip" : index == RightGrip ? "RightGrip" : Joints[index].name;
}

Motion Swing(Pose from, Pose to, float period) {
    // Starts at `from`, reaches `to` at half a period and slows down at both ends.
    return [=](float time) { return Math::Mix(from, to, 0.5f - 0.5f * std::cos(time / period * Math::Tau)); };
}

// Needs at least one part, sorted by start time. Each part sees time counted from its own start,
// and the last one runs on without end.
Motion InTurn(std::vector<std::pair<float, Motion>> parts) {
    return [parts = std::move(parts)](float time) {
        constexpr float BlendSeconds = 0.3f;
        size_t now = 0;
        while (now + 1 < parts.size() && parts[now + 1].first <= time) ++now;
        const auto poseOf = [&](size_t part) { return parts[part].second.Evaluate(time - parts[part].first); };
        const float blend = Math::SmoothStep(0, BlendSeconds, time - parts[now].first);
        // The previous part keeps moving while it fades out. With a start at 1.2, the mix is half
        // and half at 1.35 and complete at 1.5. The first part has nothing to blend from.
        return now == 0 || blend == 1 ? poseOf(now) : Math::Mix(poseOf(now - 1), poseOf(now), blend);
    };
}

AnimationClip Act(std::string name, float length, Motion motion) {
    const auto performer = std::make_shared<Performer>(std::move(motion));
    AnimationClip clip(std::move(name), length);
    clip.Position(Pose::NodeName(Skeleton::Hips), [performer](float time) { return performer->HipsAt(time); });
    for (int index = 0; index <= RightGrip; ++index) {
        // `Solve` leaves these bones unset. If it ever turns one of them, take it off this list or
        // the turn won't reach the clip.
        const bool neverTurns = index == Skeleton::Neck || index == Skeleton::LeftHand || index == Skeleton::RightHand;
        if (neverTurns) continue;
        clip.Rotation(Pose::NodeName(index),
                      [performer, index](float time) { return performer->EulerAt(time, index); });
    }
    return clip;
}

AnimationClip Cycle(std::string name, Pose from, Pose to, float period) {
    return Act(std::move(name), period, Swing(from, to, period)).Loop();
}
