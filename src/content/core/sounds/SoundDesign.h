#pragma once

#include "engine/audio/synth/Generators.h"
#include "game/core/audio/SoundEffect.h"

#include <functional>
#include <string>

/// One recording of an effect: its own dice, and its place among the effect's clips.
struct SoundTake : Synth::Dice {
    int index;
};

/// How an effect is recorded and played. All clips are brought to one loudness, so `volume` alone sets the balance.
struct SoundDesign {
    enum class Kind {
        /// Never the same take twice running, and each play a little off in pitch.
        Noise,
        /// Holds its pitch, to stay in the key of the music.
        Tuned,
        /// In key, and climbs through its takes while it is played again and again.
        Ladder,
        /// Repeats until it is stopped. The recipe must make it exactly `seconds` long and seamless.
        Loop
    };

    /// A longer take is faded out and cut.
    float seconds = 0.3f;
    float volume = 0.5f;
    Kind kind = Kind::Noise;
    int takes = 3;
    /// Seconds; the default keeps the plays of one step from piling up.
    float minDelay = 0.03f;
    /// Copies at once; one more restarts the oldest.
    int voices = 4;
};

/// Makes one take. It runs later and on another thread, so it must be pure.
using SoundRecipe = std::function<Synth::Wave(SoundTake& take)>;

/// An effect whose clips are synthesised from `recipe` when they are first needed. Asking again for a name gives
/// the same effect.
SoundEffectPtr DesignSound(const std::string& name, const SoundDesign& design, const SoundRecipe& recipe);
