/*
 * Decides once a step, by dice, whether the finger strays now, and makes one stray act when told
 * to: a back press, a drag or a tap.
 */
#include "drive/player/Mischief.h"

#include "drive/Steps.h"
#include "engine/flow/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiQuery.h"

namespace {

constexpr float MeanSecondsBetween = 1.5f;
/// Two back presses within a second would quit from the start screen.
constexpr float LeastSecondsBetweenBacks = 2;
constexpr float BackChance = 0.15f, DragChance = 0.35f, ButtonChance = 0.15f;

}  // namespace

bool Mischief::IsDue() {
    secondsSinceBack += Time::Delta();
    // One chance in 1.5 × steps per second, so stray acts come 1.5 s apart on average; at 60 steps
    // a second that would be 1 in 90.
    return dice.Chance(1 / (MeanSecondsBetween * Time::StepsPerSecond));
}

void Mischief::Make(Hand& hand) {
    // The chances apply in turn: when a back press is allowed, 15% are that, 0.85 × 0.35 ≈ 30% are
    // drags, and the rest are taps.
    if (dice.Chance(BackChance) && secondsSinceBack > LeastSecondsBetweenBacks) {
        secondsSinceBack = 0;
        hand.Back();
        return;
    }
    const Vec2 place = AnyPlace();
    if (dice.Chance(DragChance)) {
        const Vec2 end = AnyPlace();
        hand.Drag(place, end, dice.Range(0.05f, 0.5f));
        return;
    }
    const auto buttons = UiQuery::ReachableButtons();
    hand.Tap(!buttons.empty() && dice.Chance(ButtonChance) ? dice.Pick(buttons).position : place);
}

Vec2 Mischief::AnyPlace() {
    return {dice.Range(0, Screen::Width), dice.Range(0, Screen::Height)};
}
