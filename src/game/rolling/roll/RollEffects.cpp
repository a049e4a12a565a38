// A roll's trails, and its squash and stretch.

#include "engine/particles/ParticleSystem.h"
#include "game/rolling/rig/CameraTarget.h"
#include "game/rolling/rig/PlayerRoll.h"
#include "game/rolling/roll/Ingradient.h"
#include "game/rolling/roll/Roll.h"
#include "game/rolling/sheets/ComplexSurface.h"

namespace {

Tween ThereAndBack(Tween tween) {
    // The second loop plays the first backwards, which brings the scale back to where it started.
    return tween.Loops(2, LoopType::Yoyo);
}

}  // namespace

// Brings running tweens to their end, where the scale is back at its start. A new tween begun
// halfway through a squash would take the squashed scale for its resting one and return to that.
void Roll::CompleteTouchTweens() {
    Tween::CompleteAll(root);
    Tween::CompleteAll(Self());
}

void Roll::OnTouchYMin() {
    CompleteTouchTweens();
    // Scaling the roll itself works from its origin on the table, so it flattens downwards and its
    // underside stays put.
    ThereAndBack(Tween::ScaleY(this, touchMinYScale, touchMinDuration));
    ThereAndBack(Tween::ScaleX(this, touchMinXScale, touchMinDuration));
    player->CameraFollower().Drop(CalculatedRadius);
    slap->Play();
}

void Roll::OnTouchYMax() {
    CompleteTouchTweens();
    // Here the root is scaled, about the middle of the cylinder, and across y and z, so the width
    // along x is unchanged.
    ThereAndBack(Tween::ScaleY(root, touchMaxYScale, touchMaxDuration)).Ease(Ease::Linear);
    ThereAndBack(Tween::ScaleZ(root, touchMaxXScale, touchMaxDuration)).Ease(Ease::Linear);
}

void Roll::OnMoveUp() {
    CompleteTouchTweens();
    ThereAndBack(Tween::ScaleY(this, touchMaxYScale, touchMaxDuration));
    ThereAndBack(Tween::ScaleX(this, touchMaxXScale, touchMaxDuration));
}

Color Roll::SkidColor() const {
    // The newest finished sheet lies outermost and gives the colour; before that it is the
    // filling's.
    if (!rolledSurfaces.empty()) return rolledSurfaces.back()->SurfaceColor();
    return innerIngradient ? innerIngradient->EmisionColor() : Color::White;
}

void Roll::EmissionBreak(bool on) {
    // This is called every step, and goes on only when the state changes, which is also when the
    // colour is renewed. The optional starts out empty, so even a first `false` gets through.
    if (isEmissionBreak == on) return;
    isEmissionBreak = on;
    breakTrail->ForEach([on, color = SkidColor()](ParticleSystem& system) {
        system.emission = on;
        system.startColor = color;
    });
}

void Roll::EmissionSpeed(bool on) {
    speedTrail->ForEach([on](ParticleSystem& system) { system.emission = on; });
}

void Roll::StopEmissionAll() {
    EmissionBreak(false);
    EmissionSpeed(false);
}
