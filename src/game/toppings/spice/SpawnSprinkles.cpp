/*
 * Records the shaker's pose at creation, drops bursts of pieces at its mouth and tweens it back to
 * that local pose.
 */
#include "game/toppings/spice/SpawnSprinkles.h"

#include "game/toppings/shakers/Sprinkles.h"

void SpawnSprinkles::OnCreate() {
    sprinklesSpawnPosition = Self().Child(0);
    startPosition = Self().LocalPosition();
    startRotation = Self().LocalRotation();
    startScale = Self().LocalScale();
}

void SpawnSprinkles::Spawn() {
    for (int i = 0; i < sprinklesForShake; ++i) {
        Sprinkles::CreateNear(sprinkles, sprinklesSpawnPosition->Position(), sprinkleRadius);
    }
    // Raised even when sprinklesForShake is zero, so the mini-game still moves on.
    OnSpawned.Raise();
}

void SpawnSprinkles::ReturnToStart(float seconds) {
    Tween::LocalMove(this, startPosition, seconds);
    Tween::LocalRotateTo(this, startRotation, seconds);
    Tween::Scale(this, startScale, seconds);
}
