#pragma once

#include "game/core/audio/SoundEffect.h"

/// Effects that are played together. Empty entries are skipped.
struct SoundGroup {
    void Play() const;
    void Play3D(Vec3 position) const;

    std::vector<SoundEffectPtr> soundEffects;
    float volume = 1;
};

using SoundGroupPtr = std::shared_ptr<SoundGroup>;
