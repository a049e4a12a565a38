/*
 * Spawns a stream of icons at short intervals, each lingering briefly before it flies to the
 * target.
 */
#include "game/idle/common/IconFlight.h"

#include "engine/particles/ParticleSystem.h"

Node& IconFlight::Launch(int index) const {
    constexpr float HeadStart = 0.01f;
    MoneyParticlePart& part = Instantiate(icon, from, Quat{}, parent);
    const float duration = part.Self().GetInChildren<ParticleSystem>()->duration;
    // Later icons linger less, which tightens the stream: spawned 0.025 seconds apart, they set
    // off 0.015 apart. With a delay of 1, icon 9 lingers 0.91 seconds.
    part.MoveToPosition(to, duration - delay, delay - HeadStart * float(index),
                        index < count - 1 ? onArrival : Action());
    return part.Self();
}

// The flight is held by value, as the task outlives the caller's copy.
Task Fly(IconFlight flight, Action beforeLast) {
    for (int index = 0; index < flight.count - 1; ++index) {
        flight.Launch(index);
        co_await Wait(IconFlight::Interval);
    }
    beforeLast();
    flight.Launch(flight.count - 1);
}
