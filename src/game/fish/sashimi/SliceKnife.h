#pragma once

#include "game/core/audio/SoundEffect.h"
#include "game/fish/sashimi/SliceBaseKnife.h"

class ParticleSystem;

/// A sashimi knife that throws sparks and is heard while it cuts. A sound may be left out.
class SliceKnife : public SliceBaseKnife {
public:
    void Prepare(SlicePlayer& player) override;
    void BeginCut() override;
    void Cut() override;
    void EndCut() override;

    Ref<ParticleSystem> sparks;
    SoundEffectPtr cutSfx;
    SoundEffectPtr endCutSfx;
    SoundEffectPtr cutInitSfx;
};
