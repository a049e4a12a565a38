/*
 * Provides shared poses and two motions that can be laid over a pose. Each motion is worked out as
 * a change from the neutral pose and added to the caller's, which keeps the caller's hands and
 * turns.
 */
#include "content/customers/people/Motions.h"

namespace Motions {

Pose AtCounter() {
    return Pose().Hands(2.7f, 13.7f, 5.7f).Head(-8, 0, 0);
}

Pose Carrying() {
    return Pose().Hands(5.3f, 15, 5.4f).Head(-6, 0, 0);
}

// Foot offsets count from the ground, so lowering the hips doesn't lower the feet; the knees bend
// to make up for it.
Pose Seated() {
    return Pose().Hips(0, -2.2f, 0).Feet(0.2f, 1, 3.6f).Hands(2.9f, 14.4f, 5.4f);
}

// `still` is subtracted because a new pose already has places for the hands; adding whole poses
// would add those again. Three breaths fit into `IdleSeconds`, and the glances begin and end at
// `still`, so the motion joins up with its start.
Motion Breathing(Pose pose) {
    const Pose still;
    const Motion breath = Swing(still, still.Hips(0, -0.22f, 0).Chest(1.6f, 0, 0).Head(-1, 0, 0), IdleSeconds / 3);
    const Motion glances = {{0, still},
                            {2, still.Head(0, 0, 4)},
                            {3.4, still.Head(0, 0, 3)},
                            {4.1, still.Head(0, 13, -2)},
                            {5.2, still.Head(0, 11, -3)},
                            {6, still.Head(1, -5, -4)},
                            {IdleSeconds, still}};
    return [=](float time) { return pose + (breath.Evaluate(time) - still) + (glances.Evaluate(time) - still); };
}

Motion Walking(Pose upperBody, float period, float armSwing) {
    constexpr float Stride = 2.7f, StepHeight = 1.5f;
    return [=](float time) {
        // A foot is lifted only while it moves forward. At time 0 the right one passes the left at
        // height 1.5; a quarter period later it is down, 2.7 ahead, and the hips are at their
        // lowest.
        const float swing = std::sin(time / period * Math::Tau), rise = std::cos(time / period * Math::Tau);
        const Pose step = Pose()
                              .RightFoot(0, std::max(rise, 0.0f) * StepHeight, swing * Stride)
                              .LeftFoot(0, std::max(-rise, 0.0f) * StepHeight, -swing * Stride)
                              .Hips(0, -0.75f * swing * swing, 0)
                              .Chest(3, swing * 4, rise * 2.5f)
                              .Head(-3, -swing * 4, -rise * 2)
                              .Right(0, 0, -swing * armSwing)
                              .Left(0, 0, swing * armSwing);
        // The hands in `step` hold only the swing, not their default places, so the sum moves them
        // around where `upperBody` has them.
        return upperBody + step - Pose().Hands(0, 0, 0);
    };
}

}  // namespace Motions
