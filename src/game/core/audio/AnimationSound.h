#pragma once

#include "engine/scene/Component.h"
#include "game/core/audio/SoundGroup.h"

/// Plays sounds for the events of an animation clip. Each call does nothing when given null.
///
///     clip.Call(0.4, &AnimationSound::PlaySoundEffect, chop);
class AnimationSound : public Component {
public:
    void PlaySoundEffect(const SoundEffectPtr& effect);
    void PlaySoundEffect3D(const SoundEffectPtr& effect);
    void PlaySoundGroup(const SoundGroupPtr& group);
    void PlaySoundGroup3D(const SoundGroupPtr& group);
};
