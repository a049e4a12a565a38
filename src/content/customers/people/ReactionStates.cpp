/*
 * Builds the clips for customers' reactions and registers them as triggered states. An act is a
 * list of poses and motions with start times, which `InTurn` blends and `Lasting` stretches over a
 * very long clip, so the final part keeps playing. `AddReactionStates` uses each lasting clip's
 * name as its trigger too, so renaming a clip changes what sets it off. Two short acts go back to
 * "idle" when done, and "cool1" can lead on to "cool2".
 */
#include "content/customers/people/Animators.h"
#include "content/customers/people/Motions.h"

using namespace Motions;

namespace Animators {
namespace {

/// Longer than any customer stays, for acts that end in a motion which repeats.
constexpr float UntilGone = 600;

// The parts keep their own timing; only the clip's length is fixed, and the last part fills what
// remains.
AnimationClip Lasting(std::string name, std::vector<std::pair<float, Motion>> parts) {
    return Act(std::move(name), UntilGone, InTurn(std::move(parts)));
}

// The two poses mirror each other by swapping left and right. The numbers stay the same because x
// points outwards for hands and feet.
Motion Flailing(float period) {
    const Pose alarmed = Pose().Head(-10, 0, 0);
    return Swing(alarmed.Right(7, 22.5f, 1).Left(9, 17, 2).RightFoot(1, 2.5f, 2.5f).LeftFoot(1, 0.5f, -2),
                 alarmed.Left(7, 22.5f, 1).Right(9, 17, 2).LeftFoot(1, 2.5f, 2.5f).RightFoot(1, 0.5f, -2), period);
}

// Mirrored like `Flailing`, but hips, chest and head aren't measured outwards, so their sideways
// values change sign by hand.
Motion Dancing(float period) {
    return Swing(Pose()
                     .Right(7.6f, 22, 2)
                     .Left(4, 14.8f, 4.5f)
                     .Hips(-1, -0.5f, 0)
                     .Chest(0, 14, -7)
                     .LeftFoot(1, 1.2f, 1)
                     .Head(-6, 0, 8),
                 Pose()
                     .Left(7.6f, 22, 2)
                     .Right(4, 14.8f, 4.5f)
                     .Hips(1, -0.5f, 0)
                     .Chest(0, -14, 7)
                     .RightFoot(1, 1.2f, 1)
                     .Head(-6, 0, -8),
                 period);
}

// Rocks the whole figure 1.2 degrees each way, nearly eight times a second. It sets `Body`, so a
// body turn already in `pose` is lost.
Motion Trembling(Pose pose) {
    return Swing(pose.Body(0, 0, 1.2f), pose.Body(0, 0, -1.2f), 0.13f);
}

/// Pours from the right flask, then from the left, and peers at the result.
AnimationClip Brewing() {
    // The pouring poses are made from this one, which has no tilt, so returning to it sets the
    // flasks upright again. A pour of 105 degrees tips a flask past level.
    const Pose ready = Pose().Hands(5.5f, 17.5f, 5).Head(4, 0, 0);
    const Pose peering = AtCounter().Hands(3.6f, 15.4f, 5).Chest(13, 0, 0).Head(2, 0, 0);
    return Lasting("alch", {{0, ready.Right(3, 20, 7).Pour(0, 105)},
                            {1.3f, ready},
                            {1.8f, ready.Left(3, 20, 7).Pour(105, 0)},
                            {3.1f, ready},
                            {3.6f, Swing(peering, peering.Head(2, 0, 8), 1.2f)},
                            {5.1f, Trembling(Pose().Hands(7, 20, 2).Chest(-12, 0, 0))}});
}

AnimationClip Shrugging() {
    const Pose shrug = Pose().Hands(8, 17.5f, 3);
    // The head sweeps 22 degrees to each side for 1.8 seconds, then the shrug repeats until the
    // state is left.
    return Lasting("alch1", {{0, Swing(AtCounter().Head(-4, -22, 0), AtCounter().Head(-4, 22, 0), 1.3f)},
                             {1.8f, Swing(shrug.Head(-4, 0, 12), shrug.Hands(8, 19, 3).Head(-6, 0, 15), 0.8f)}});
}

AnimationClip PokingBubbles() {
    const Pose watching = AtCounter().Head(-16, 0, 0);
    // Uses `Act` with a real length because this state goes back to "idle". The recoil at 5.15
    // seconds has time to blend in before the clip ends at 6.
    return Act("bubble", 6,
               InTurn({{0, watching.Right(5, 18, 3)},
                       {0.5f, watching.Right(5.5f, 21.5f, 6).Chest(4, -10, 5)},
                       {1.2f, watching.Head(-14, -16, 0)},
                       {2.5f, watching.Left(5.5f, 21.5f, 6).Chest(4, 10, -5)},
                       {3.2f, Swing(watching, watching.Head(-12, 0, 8), 0.8f)},
                       {4.8f, watching.Hands(2, 19, 7).Chest(8, 0, 0)},
                       {5.15f, Pose().Hands(7, 20, 2).Chest(-10, 0, 0)}}));
}

/// Drinks, flutters, snatches the dish at four seconds and flies off with it.
AnimationClip TakingWing() {
    const Pose hover = Pose().Feet(0, 1.5f, -1.5f).Head(-6, 0, 0);
    const Pose holding = hover.Hands(4, 13.9f, 6.3f);
    // The last part has its own clock, so the climb runs from 4.2 to 6.4 seconds, slowly at first.
    // Its first key equals the pose before it, so the hands keep their hold on the dish.
    return Lasting(
        "redmule",
        {{0, AtCounter().Right(1.2f, 19.5f, 5.2f).Head(-18, 0, 0).Pour(0, 70)},
         {1.2f, Swing(hover.Hands(9.5f, 15, 0).Lift(0, 3.5f, 0), hover.Hands(9, 20, 0).Lift(0, 2, 0), 0.45f)},
         {3.5f, holding},
         {4.2f, Motion{{0, holding}, {2.2, holding.Lift(0, 70, 0), Ease::InQuad}}}});
}

/// Crouches for a second, leaps, dances, and flings away what the right hand holds.
AnimationClip LeapingUp() {
    const Pose crouch = Pose().Hips(0, -2.6f, -0.8f).Chest(18, 0, 0).Head(-16, 0, 0).Hands(6, 12, -3);
    // The crouch is complete at 0.8 seconds, just before the leap at 0.85. For the throw, the
    // right hand first crosses the middle, to x = -0.5, with the chest turned left; at 2.25 it
    // swings out to x = 10 as the chest turns right.
    return Lasting("policemanJump", {{0, Motion{{0, AtCounter()}, {0.8, crouch}}},
                                     {0.85f, Pose().Hands(7, 23, 1).Feet(1, 2.5f, 0)},
                                     {1.3f, Dancing(0.5f)},
                                     {1.9f, Pose().Right(-0.5f, 16, 4.2f).Chest(0, -18, 0)},
                                     {2.25f, Pose().Right(10, 20, 1).Chest(0, 16, 0)},
                                     {2.9f, Dancing(0.7f)}});
}

AnimationClip Posing() {
    // Each part starts from this pose, so the right arm stays up while the left arm, head and
    // chest change.
    const Pose selfie = Pose().Right(5.5f, 21, 6).Head(-8, 12, -8);
    return Lasting("posing", {{0, selfie.Left(4.6f, 11.5f, 1)},
                              {0.9f, selfie.Left(5.2f, 21, 3).Head(-6, 14, 10).Chest(0, 0, -5)},
                              {1.9f, selfie.Left(2, 18.2f, 4.6f).Chest(5, 0, 5)},
                              {3.2f, Breathing(selfie.Left(7, 19, 2))}});
}

/// Looks about, grabs, is caught, runs on the spot and drops out of sight.
AnimationClip Stealing() {
    const Pose sly = AtCounter().Hips(0, -0.8f, 0).Hands(1.6f, 16, 5);
    // Body values in the upper pose survive `Walking`, which adds none of its own, so the runner
    // stays turned by 65 degrees.
    const Motion running = Walking(Pose().Hands(4.6f, 13.5f, 2).Body(8, 65, 0), 0.2f, 3);
    return Lasting("thief", {{0, Swing(sly.Head(-4, -28, 0), sly.Head(-4, 28, 0), 0.6f)},
                             {0.55f, sly.Chest(14, 0, 0).Hands(3.5f, 16, 7)},
                             {1.05f, Trembling(Pose().Hands(6.6f, 22.5f, 1.5f).Chest(-6, 0, 0))},
                             {2.5f, [running](float time) {
                                  // Time counts from 2.5 seconds here. The figure runs on the spot
                                  // for 1.2 seconds, then slides 90 units along x between 3.7 and
                                  // 4.7 seconds of the clip and stays there.
                                  return running.Evaluate(time).Lift(Math::Clamp(time - 1.2f, 0, 1) * 90, 0, 0);
                              }}});
}

AnimationClip Pouncing() {
    const Pose cat = Pose().Hands(2, 15.5f, 5.2f).Head(-4, 0, 9);
    // The swipe at 1.3 seconds brings the raised right hand down and forward while the chest turns
    // with it. The last part then moves that hand up and down twice a second.
    return Lasting("catJump", {{0, cat.Hands(4, 19, 4).Feet(0, 2, 0)},
                               {0.45f, Swing(cat, cat.Head(-4, 0, -9), 1.2f)},
                               {1, cat.Right(5.5f, 20, 3)},
                               {1.3f, cat.Right(0.5f, 13, 7).Chest(14, -16, 0)},
                               {2, Swing(cat.Right(2.6f, 18.4f, 4.6f), cat.Right(3.6f, 20.2f, 4.4f), 0.5f)}});
}

/// Feels an unseen wall, then breaks through it.
AnimationClip Miming() {
    // The hands stay at z = 6 or a little nearer, which makes the wall seem solid. They draw back
    // to 2.5 at 2.8 seconds and then push to 7.5, beyond where the wall was.
    const Pose wall = Pose().Hands(4.6f, 19, 6);
    return Lasting("mime", {{0, wall.Left(4.6f, 15, 6)},
                            {0.5f, wall},
                            {1, wall.Right(7, 21, 5).Chest(0, 0, -7).Head(-5, 12, 0)},
                            {1.6f, wall.Left(7, 21, 5).Chest(0, 0, 7).Head(-5, -12, 0)},
                            {2.2f, Swing(wall, wall.Right(4.6f, 19, 4.6f), 0.25f)},
                            {2.8f, wall.Hands(5, 18, 2.5f).Chest(-14, 0, 0)},
                            {3.2f, wall.Hands(3.5f, 19, 7.5f).Chest(16, 0, 0)}});
}

/// Puts on glasses, which reach the face at 1.35 seconds, and shows them off.
AnimationClip LookingCool() {
    // A negative x puts each hand past the middle, on the other side, which crosses the arms.
    const Pose folded = Pose().Right(-0.6f, 15.4f, 4.4f).Left(-0.6f, 14.2f, 4.6f);
    // The hand starts for the face at 0.95 and the 0.3 second blend ends at 1.25, before the
    // glasses are due at 1.35. Keep that margin when changing the times.
    return Lasting("cool1", {{0, AtCounter().Right(6, 17, 5)},
                             {0.95f, AtCounter().Right(1.6f, 21.4f, 5.2f)},
                             {1.6f, Swing(folded.Head(-10, 8, 5), folded.Head(0, 8, 5), 0.55f)}});
}

/// Flicks a lighter and tosses it over the shoulder at 1.55 seconds.
AnimationClip Tossing() {
    // The left hand goes behind the shoulder, to z = -2.5, from 1.35 seconds. At 1.55 it is about
    // three quarters of the way through that blend.
    const Pose held = Pose().Left(7, 18, 3).Head(0, -25, 0);
    return Lasting(
        "cool3",
        {{0, held}, {1.1f, held.Left(6, 14, 5)}, {1.35f, Pose().Left(6, 23, -2.5f).Chest(-6, 0, 0)}, {2, Pose()}});
}

AnimationClip Dunking() {
    const Pose leap = Pose().Right(5.6f, 23.5f, 0).Left(8, 15, 0).Lift(0, 7, 0).RightFoot(0, 3, 1.5f).Head(-10, 0, 0);
    // Uses keys instead of `InTurn`, so the body moves throughout from one pose to the next. Each
    // `Lift` replaces the leap's own, so the heights are 7, 8 and 3. The last key falls on the
    // clip's end with the hands at the counter, ready for "idle".
    return Act("basket2", 1.7f,
               Motion{{0, Pose().Hips(0, -2, 0).Right(5, 15, 4)},
                      {0.45, leap, Ease::OutQuad},
                      {0.95, leap.Lift(0, 8, 0)},
                      {1.15, leap.Right(2, 16, 7).Chest(18, 0, 0).Lift(0, 3, 0)},
                      {1.7, AtCounter()}});
}

std::vector<AnimationClip> LastingActs() {
    const Pose spraying = Pose().Right(1.6f, 16, 6).Left(0.6f, 15, 5).Feet(1, 0, 0).Chest(-5, 0, 0);
    const Pose helm = Pose().Feet(1, 0, 0).Head(-6, 0, 0);
    const Pose gaping = Pose().Head(-38, 0, 0).Chest(-8, 0, 0).Hands(7.5f, 16, 2);
    // The body bows 72 degrees to lie almost flat, and the head bends back 50 so that the face
    // looks ahead.
    const Pose soaring = Pose().Body(72, 0, 0).Head(-50, 0, 0).Right(5.6f, 23.6f, 0).Left(5.6f, 10, 0);
    const Pose dribbling = Pose().Hips(0, -1, 0).Feet(1, 0, 0).Chest(8, 0, 0).Left(6.5f, 15, 3).Head(-8, 0, 0);
    const Pose cowering = Pose().Hips(0, -1.6f, 0).Hands(4.4f, 21.5f, 3.4f).Chest(-6, 0, 0);
    // Acts that are a single swing between two poses use `Cycle`, whose clip is one period long
    // and loops. The others use `Lasting`, either for several stages or for one motion that runs
    // on.
    return {
        Brewing(),
        Shrugging(),
        TakingWing(),
        LeapingUp(),
        Posing(),
        Stealing(),
        Pouncing(),
        Miming(),
        LookingCool(),
        Tossing(),
        Lasting("hang", {{0, Flailing(0.5f)}}),
        Lasting("volcano", {{0, Pose().Hands(7, 20, 2).Chest(-12, 0, 0)},
                            {1.2f, Trembling(cowering)},
                            {5.6f, Flailing(0.4f)},
                            {8, Trembling(cowering)}}),
        Lasting("fireman",
                {{0, Breathing(spraying)}, {2.4f, Trembling(spraying.Chest(-14, 0, 0).Feet(1.5f, 1.5f, 2))}}),
        Cycle("sailor", helm.Right(3, 19.5f, 5).Left(3.5f, 14.5f, 5).Body(0, 0, 9),
              helm.Left(3, 19.5f, 5).Right(3.5f, 14.5f, 5).Body(0, 0, -9), 1.4f),
        Cycle("pepper", gaping, gaping.Hips(0, -0.7f, 0).Head(-32, 0, 0), 0.5f),
        Lasting("pepper1", {{0, Flailing(0.22f)}}),
        Lasting("samba", {{0, Dancing(0.45f)}}),
        Lasting("run", {{0, Walking(Pose().Hands(4.6f, 13.5f, 2).Body(12, 0, 0), 0.28f, 3.2f)}}),
        Cycle("fly", soaring, soaring.Feet(0, 1, -1), 0.4f),
        Lasting("pringles",
                {{0, Swing(AtCounter().Left(4.5f, 16, 5.5f), AtCounter().Left(4.5f, 20, 5).Head(-4, -12, 0), 0.28f)},
                 {1.9f, AtCounter().Left(2, 17, 6).Right(0, 19, 6).Head(6, -8, 0)},
                 {2.6f, Flailing(0.3f)}}),
        Lasting("clownDance", {{0, Dancing(0.5f)}}),
        Lasting("clownHide", {{0, Trembling(cowering)}, {1.5f, AtCounter()}}),
        Cycle("basket1", dribbling.Right(5.5f, 17, 5), dribbling.Right(5.5f, 13.5f, 5.5f).Hips(0, -1.6f, 0), 0.45f),
    };
}

}  // namespace

void AddReactionStates(AnimatorController& controller) {
    for (const AnimationClip& act : LastingActs()) {
        // No following state is named, unlike the two acts below, so an act here isn't sent back
        // to "idle" when it ends.
        AnimatorState& state = controller.AddTriggered(act.Name(), act);
        // The target is given by name before that state is added below, so the two names must stay
        // the same.
        if (act.Name() == "cool1") state.To("cool2").If("cool2");
    }
    controller.Add(Lasting("cool2", {{0, Walking(Pose().Head(-8, 0, 0), 0.8f, 3)}}));
    // "idle" isn't added here, so the controller must get it elsewhere.
    controller.AddTriggered("bubble", PokingBubbles(), "idle");
    controller.AddTriggered("basket2", Dunking(), "idle");
}

}  // namespace Animators
