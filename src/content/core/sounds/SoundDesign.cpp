/*
 * Turns a name, a design and a recipe into a playable effect, made once per name. DesignSound
 * fills in the playback settings, then RecordTake wraps the recipe in a clip for each take, which
 * goes to Audio::Preload. The recipe runs only when a clip is rendered, with dice seeded from the
 * take's name, so adding or reordering effects does not change how the others sound.
 */
#include "content/core/sounds/SoundDesign.h"

#include "engine/audio/Audio.h"

namespace {

constexpr float ClipLoudness = 0.25f;
constexpr float PitchSpread = 0.06f;
constexpr float LadderResetSeconds = 0.8f;

auto& designed = RunStatic<std::map<std::string, SoundEffectPtr>>();

/// The same on every machine, unlike `std::hash`.
std::uint32_t SeedOf(const std::string& name) {
    std::uint32_t seed = 0;
    for (const char letter : name) {
        seed = seed * 131 + static_cast<unsigned char>(letter);
    }
    return seed;
}

AudioClipPtr RecordTake(const std::string& name, const SoundDesign& design, const SoundRecipe& recipe, int index) {
    const std::string takeName = name + std::to_string(index + 1);
    // Captures by value, because the clip may be rendered after the caller's name, design and
    // recipe are gone.
    return std::make_shared<AudioClip>(takeName, design.seconds, [=] {
        SoundTake take{Synth::Dice(SeedOf(takeName)), index};
        Synth::Wave wave = recipe(take);
        // A loop keeps its own length and edges, as a fade would be heard at every repeat. For the
        // rest, the cut comes first so that the fade ends at the new last sample.
        if (design.kind != SoundDesign::Kind::Loop) {
            wave.Resize(design.seconds).Fade(0.0005f, design.seconds / 5);
        }
        wave.Level(ClipLoudness);
        return wave;
    });
}

}  // namespace

SoundEffectPtr DesignSound(const std::string& name, const SoundDesign& design, const SoundRecipe& recipe) {
    using Kind = SoundDesign::Kind;
    const bool loops = design.kind == Kind::Loop;

    // The first call for a name wins: later ones get that effect, and their design and recipe are
    // ignored, so names must be unique across all sections.
    SoundEffectPtr& effect = designed[name];
    if (effect) return effect;

    effect = std::make_shared<SoundEffect>();
    effect->name = name;
    effect->volume = design.volume;
    effect->minDelay = design.minDelay;
    effect->looping = loops;
    effect->concurrentLimit =
        loops ? SoundEffect::ConcurrentLimit::DontPlay : SoundEffect::ConcurrentLimit::RestartOldest;
    effect->maxConcurrentSounds = loops ? 1 : design.voices;
    effect->mode =
        design.kind == Kind::Ladder ? SoundEffect::Mode::SequentialAutoReset : SoundEffect::Mode::RandomNonLast;
    effect->sequentialResetTime = LadderResetSeconds;
    effect->pitchRange = loops || design.kind == Kind::Noise;
    effect->pitchSlider = {1 - PitchSpread, 1 + PitchSpread};
    for (int index = 0; index < (loops ? 1 : design.takes); ++index) {
        effect->clips.push_back(RecordTake(name, design, recipe, index));
        Audio::Preload(effect->clips.back());
    }
    return effect;
}
