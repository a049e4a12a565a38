/*
 * Swells the node twice in a row, tilting it by -20 degrees on the first beat and turning it
 * upright on the second, and repeats this until it is disabled.
 */
#include "game/screens/start/Pulse.h"

namespace {

constexpr float BeatSeconds = 0.6f;

}  // namespace

void Pulse::OnEnable() {
    // Finishes a punch that disabling cut short, so that the next one does not start from a
    // swollen scale.
    tweener.Complete();
    StartTask(Pulsing());
}

Task Pulse::Pulsing() {
    co_await WaitReal(0.5f);
    for (;;) {
        Beat(-20);
        co_await tweener;
        Beat(0);
        co_await WaitReal(1.5f);
    }
}

void Pulse::Beat(float degrees) {
    tweener = Tween::PunchScale(this, Vec3::All(0.4f), BeatSeconds, 0).RealTime();
    Tween::LocalRotate(this, {0, 0, degrees}, BeatSeconds).RealTime();
}
