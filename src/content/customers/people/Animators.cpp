/*
 * Describes how customers, leavers, diners and cooks move, and hands out one compiled graph for
 * each role. Clips are made from poses and motions, then joined to states by name. A transition
 * may name a state that is added later, as the leaver's first one does. Game code steers the
 * graphs through names such as "isWalk", "tired" and "cooked", so these strings are a contract
 * with it.
 */
#include "content/customers/people/Animators.h"

#include "content/customers/people/Motions.h"

using namespace Motions;

namespace Animators {
namespace {

constexpr float StepPeriod = 0.6f;
constexpr float MoodSeconds = 3.2f;
constexpr float Blend = 0.22f;

AnimationClip Idle(std::string name, Pose pose) {
    return Act(std::move(name), IdleSeconds, Breathing(pose)).Loop();
}

// The period is both the clip's length and the length of the step, so that the loop closes on a
// whole step.
AnimationClip Walk(std::string name, Pose upperBody, float armSwing) {
    return Act(std::move(name), StepPeriod, Walking(upperBody, StepPeriod, armSwing)).Loop();
}

/// Chin in one hand, drumming with the other.
AnimationClip Tired() {
    // Pose calls return a changed pose and leave the original alone, so `slumped` can serve as the
    // base of the drumming below.
    const Pose slumped = AtCounter().Chest(7, 0, -5).Head(-6, 0, -13).Right(3.6f, 18.6f, 3.4f).Left(2.6f, 14.4f, 5.6f);
    return Act(
        "tired", 3,
        InTurn({{0, AtCounter()}, {0.1f, Swing(slumped, slumped.Left(2.6f, 15.2f, 5.6f), 0.3f)}, {2.6f, AtCounter()}}));
}

/// Takes a bite and chews it over.
AnimationClip Taste() {
    const Pose bite = AtCounter().Right(1.2f, 18.6f, 5.2f).Head(-3, 0, 0);
    // Leans forward to the dish by 0.3 s and has the hand at the mouth by 0.65 s; the chewing
    // takes over at 0.85 s.
    const Motion reach = {{0, AtCounter()}, {0.3, AtCounter().Chest(10, -8, 0).Right(1.5f, 15.6f, 7.5f)}, {0.65, bite}};
    const Pose chewing = AtCounter().Head(-7, 0, 3);
    return Act("taste", 3,
               InTurn({{0, reach}, {0.85f, Swing(chewing, chewing.Head(2, 0, 1).Hips(0, -0.2f, 0), 0.4f)}}));
}

// Each name is also the trigger that starts the mood, and the expressions' table refers to it.
std::vector<AnimationClip> Moods() {
    const auto mood = [](std::string name, Pose from, Pose to, float period) {
        return Act(std::move(name), MoodSeconds, Swing(from, to, period));
    };
    const Pose cheer = Pose().Hands(7.6f, 21.5f, 2).Head(-10, 0, 0);
    const Pose slump = AtCounter().Hips(0, -0.7f, 0).Chest(3, 0, 0).Hands(2.2f, 14.9f, 5);
    const Pose fanning = AtCounter().Head(-10, 0, 0);
    const Pose queasy = Pose().Hands(3.9f, 19.2f, 3.4f).Chest(4, 0, 0);
    const Pose clasped = Pose().Hands(1, 16.6f, 4.6f);
    const Pose startled = Pose().Hands(6.3f, 19.5f, 3).Chest(-7, 0, 0).Head(-4, 0, 0);
    return {
        mood("happy", cheer.Hands(6.4f, 18.5f, 3).Hips(0, -0.7f, 0).Head(-4, 0, 4), cheer.Lift(0, 1.1f, 0), 0.53f),
        mood("sad", slump.Head(-8, -15, 2), slump.Head(-8, 15, -2), 1.1f),
        mood("spicy", fanning.Right(3.6f, 20, 5.4f).Left(5.4f, 17, 4.6f).Lift(0, 0.5f, 0),
             fanning.Right(5.4f, 17, 4.6f).Left(3.6f, 20, 5.4f), 0.24f),
        mood("sick", queasy.Head(-4, -10, 7).Body(0, 0, 3), queasy.Head(-4, 10, -7).Body(0, 0, -3), 1),
        Act("dizzy", MoodSeconds,
            [](float time) {
                // The lean circles at 300 degrees a second, one turn in 1.2 s. The head rolls
                // against the chest by half as much again: a chest roll of 7 is answered by about
                // -10.5.
                const Vec2 lean = Vec2::Polar(time * 300, 7);
                return Pose().Hands(6.6f, 15, 3).Chest(lean.x, 0, lean.y).Head(lean.y - 6, 0, -lean.x * 1.5f);
            }),
        mood("dance", Pose().Right(7.6f, 21.5f, 2.5f).Left(3.5f, 15.5f, 4.6f).Chest(0, 8, 7).Head(-6, 0, 6),
             Pose().Left(7.6f, 21.5f, 2.5f).Right(3.5f, 15.5f, 4.6f).Chest(0, -8, -7).Head(-6, 0, -6), 0.8f),
        mood("love", clasped.Chest(0, 0, 6).Head(-7, 0, 8), clasped.Chest(0, 0, -6).Head(-7, 0, -8), 1.3f),
        mood("surprised", startled, startled.Hands(6.7f, 20.3f, 2.6f).Head(-7, 0, 3), 0.8f),
    };
}

AnimatorController CustomerController() {
    AnimatorController controller;
    AnimatorState& idle = controller.Add(Idle("idle", AtCounter()));
    // The queue moves up along the counter, to the figure's right.
    controller.Add(Walk("walk", Pose().Body(0, 60, 0).Head(-6, -40, 0).Hands(3.6f, 14.6f, 4.2f), 1.2f))
        .To("idle")
        .If("isWalk", false)
        .Fade(Blend);
    idle.To("walk").If("isWalk");

    std::vector<AnimationClip> gestures = Moods();
    gestures.push_back(Taste());
    // Pointers to states are held while more are added, so the controller must keep its states at
    // fixed addresses. Walking is left out of the list, so the moods get no transition from it.
    std::vector<AnimatorState*> atEase{&idle, &controller.Add(Tired())};
    for (const AnimationClip& gesture : gestures) atEase.push_back(&controller.Add(gesture));
    // A mood never interrupts a reaction, whose script may change the face while the acting goes on.
    for (AnimatorState* state : atEase) {
        // Each of the eleven states at ease leads to each of the nine gestures, itself included,
        // so a repeated trigger can restart a gesture that is still playing.
        for (const AnimationClip& gesture : gestures) state->To(gesture.Name()).On(gesture.Name()).Fade(Blend);
        if (state != &idle) state->To("idle").Fade(Blend);
    }
    // Tiredness starts only from idle, so it does not cut off a mood.
    idle.To("tired").On("tired");

    controller.AddTriggered("handsUp", Idle("handsUp", Carrying()));
    AddReactionStates(controller);
    return controller;
}

AnimatorController LeaverController() {
    AnimatorController controller;
    // With no arm swing the hands stay in the carrying pose. Once they are empty the change is a
    // cut, without a fade.
    controller.Add(Walk("carry", Carrying(), 0)).To("walk").If("emptyHanded").Fade(0);
    controller.Add(Walk("walk", Pose(), 2.8f));
    return controller;
}

AnimatorController DinerController() {
    const Pose bite = Seated().Right(1.2f, 18.6f, 5.2f);
    // The meal begins and ends in the seated pose, so that it can loop. The bite is reached at 2
    // s, chewing runs from 2.6 to 4.5 s, and the rest of the 5 s is a pause.
    const Motion meal = InTurn({{0, Breathing(Seated())},
                                {1.5f, Seated().Chest(7, 0, 0).Right(1.5f, 15.2f, 7)},
                                {2, bite},
                                {2.6f, Swing(Seated(), Seated().Head(7, 0, 3), 0.45f)},
                                {4.5f, Seated()}});
    AnimatorController controller;
    controller.Add(Idle("idle", Pose())).To("walk").If("isWalk");
    controller.Add(Walk("walk", Pose(), 2.4f)).To("idle").If("isWalk", false);
    // The meal repeats until the diner walks; there is no way from here straight to idle.
    controller.AddTriggered("sitDown", Act("sit", 5, meal).Loop()).To("walk").If("isWalk");
    return controller;
}

AnimatorController CookController() {
    const Pose bent = Pose().Chest(7, 0, 0).Head(8, 0, 0).Left(2.6f, 14.4f, 5.8f);
    AnimatorController controller;
    controller.Add(Idle("idle", Pose())).To("walk").If("isWalk");
    controller.Add(Walk("walk", Pose(), 2.4f)).To("idle").If("isWalk", false);
    // Cooking ends only on "cooked". If "isWalk" is set meanwhile, the cook passes through idle
    // before walking.
    controller
        .AddTriggered("cook",
                      Cycle("cook", bent.Right(2, 14.4f, 6), bent.Right(2.6f, 17.6f, 5).Hips(0, -0.2f, 0), 0.35f))
        .To("idle")
        .On("cooked");
    return controller;
}

// Each controller function given as the template argument has its own static graph, compiled at
// the first call. Later figures of that role share it, so a description must not depend on a
// single person.
template <AnimatorController (*Describe)()>
AnimatorGraphPtr CompiledOnce() {
    static const AnimatorGraphPtr graph = AnimatorGraph::Compile(Describe());
    return graph;
}

}  // namespace

AnimatorGraphPtr Customer() {
    return CompiledOnce<CustomerController>();
}

AnimatorGraphPtr Leaver() {
    return CompiledOnce<LeaverController>();
}

AnimatorGraphPtr Diner() {
    return CompiledOnce<DinerController>();
}

AnimatorGraphPtr Cook() {
    return CompiledOnce<CookController>();
}

}  // namespace Animators
