/*
 * Gives each half its own random impulse, reusing a rigidbody that is already there.
 */
#include "game/rolling/hazards/Blade.h"

#include "engine/physics/Rigidbody.h"

void Blade::OnSliceResult(Node& neg, Node& pos) {
    constexpr float MostImpulse = 10;
    for (Node* half : {&neg, &pos}) half->GetOrAdd<Rigidbody>().AddImpulse(Random().InSphere() * MostImpulse);
}
