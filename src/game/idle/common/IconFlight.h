#pragma once

#include "engine/Core.h"
#include "game/customers/rating/MoneyParticlePart.h"

/// A stream of coins or crystals from one point of the canvas to another.
struct IconFlight {
    /// Its particle system's duration is the whole time from spawning to arrival.
    Prefab<MoneyParticlePart> icon;
    Ref<Node> parent;
    Vec3 from, to;
    int count = 10;
    /// Seconds for which the first icon lingers before it sets off.
    float delay = 1;
    Action onArrival{};

    /// Seconds between one icon and the next.
    static constexpr float Interval = 0.025f;

    /// Sends off icon number `index`. The last of the stream arrives quietly.
    Node& Launch(int index) const;
};

/// Sends off all icons but the last, runs `beforeLast`, and sends that one.
Task Fly(IconFlight flight, Action beforeLast);
