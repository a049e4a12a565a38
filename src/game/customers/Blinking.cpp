/*
 * Runs an endless loop of random pauses and quick vertical squeezes, started whenever the
 * component is enabled.
 */
#include "game/customers/Blinking.h"

#include "engine/Core.h"

namespace {

constexpr float ShortestPause = 1.8f, LongestPause = 4.5f;
constexpr float ClosingSeconds = 0.07f;
constexpr float ShutHeight = 0.1f;

int& streamsTaken = RunStatic<int>(0);

}  // namespace

void Blinking::OnEnable() {
    // Each enabling takes the next number, so several pairs of eyes do not share a stream.
    rng = Rng(++streamsTaken);
    Self().SetLocalScale(1);
    StartTask(Blink());
}

Task Blinking::Blink() {
    while (true) {
        co_await Wait(rng.Range(ShortestPause, LongestPause));
        // Two yoyo loops go down and back up, about 0.14 seconds in all.
        co_await Tween::ScaleY(this, ShutHeight, ClosingSeconds).Loops(2, LoopType::Yoyo);
    }
}
