/*
 * Nudges the shaker for 0.7 seconds after each 5 seconds of rest, in a task that runs until
 * ResetShake.
 */
#include "game/toppings/spice/RewardSpice.h"

namespace {

constexpr float RestSeconds = 5, WiggleSeconds = 0.7f;
constexpr Vec3 Punch{0, 0, 0.5};

}  // namespace

Task RewardSpice::Wiggle() {
    while (true) {
        co_await Wait(RestSeconds);
        tweener = Tween::PunchPosition(this, Punch, WiggleSeconds);
        co_await tweener;
    }
}

void RewardSpice::ResetShake() {
    waiting.Stop();
    tweener.Kill();
}
