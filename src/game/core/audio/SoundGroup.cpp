/*
 * Starts the effects of a group together, passing the group's volume to each as its multiplier.
 */
#include "game/core/audio/SoundGroup.h"

void SoundGroup::Play() const {
    for (const SoundEffectPtr& effect : soundEffects) {
        if (effect) effect->Play(volume);
    }
}

void SoundGroup::Play3D(Vec3 position) const {
    for (const SoundEffectPtr& effect : soundEffects) {
        if (effect) effect->Play3D(position, volume);
    }
}
