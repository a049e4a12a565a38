/*
 * Plays whatever sound an event hands over, if there is one; the 3D calls use the node's position
 * at that moment.
 */
#include "game/core/audio/AnimationSound.h"

void AnimationSound::PlaySoundEffect(const SoundEffectPtr& effect) {
    if (effect) effect->Play();
}

void AnimationSound::PlaySoundEffect3D(const SoundEffectPtr& effect) {
    if (effect) effect->Play3D(Self().Position());
}

void AnimationSound::PlaySoundGroup(const SoundGroupPtr& group) {
    if (group) group->Play();
}

void AnimationSound::PlaySoundGroup3D(const SoundGroupPtr& group) {
    if (group) group->Play3D(Self().Position());
}
