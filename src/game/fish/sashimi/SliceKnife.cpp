/*
 * Emits sparks from BeginCut to EndCut and has Prepare start with them off; the sounds are checked
 * before playing, but sparks must be set, as it is dereferenced unchecked.
 */
#include "game/fish/sashimi/SliceKnife.h"

#include "engine/particles/ParticleSystem.h"
#include "game/core/utilities/ParticleSystemUtility.h"

void SliceKnife::Prepare(SlicePlayer&) {
    ParticleSystemUtility::SetEmission(*sparks, false, true);
}

void SliceKnife::BeginCut() {
    ParticleSystemUtility::SetEmission(*sparks, true, true);
    if (cutInitSfx) cutInitSfx->Play();
}

void SliceKnife::Cut() {
    if (cutSfx) cutSfx->Play();
}

void SliceKnife::EndCut() {
    ParticleSystemUtility::SetEmission(*sparks, false, true);
    if (endCutSfx) endCutSfx->Play();
}
