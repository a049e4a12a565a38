/*
 * Turns scale steps into hertz, and hertz into finished notes. Note gives the pitch, a voice such
 * as Koto or Flute builds the wave from plucked, ringing or computed layers, and Run mixes several
 * notes of one voice into a phrase. The voices and Run all end by normalising, so a caller can
 * weigh them against other sounds by gain alone.
 */
#include "content/core/sounds/Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

using namespace Synth;

namespace Instruments {

float Note(int step) {
    constexpr float root = 293.66f;
    constexpr std::array<float, 5> semitones = {0, 2, 4, 7, 9};
    // Floor and the doubled remainder keep steps below 0 on the scale: step -1 gives octave -1 and
    // degree 4, so 293.66 * 2^(-1 + 9/12), about 247 hertz. A plain -1 % 5 is -1 and would index
    // outside the array.
    const float octave = std::floor(static_cast<float>(step) / 5);
    const auto degree = static_cast<std::size_t>((step % 5 + 5) % 5);
    return root * std::exp2(octave + semitones[degree] / 12);
}

Wave Koto(float pitch, float seconds) {
    // A second string, a hair sharp, makes the note shimmer as it rings.
    return Pluck(seconds, pitch, 0.9f)
        .Add(Pluck(seconds, pitch * 1.002f, 0.3f), 0.35f)
        .Add(Ring(0.07f, 310, {{1, 1, 1}, {2.7f, 0.6f, 0.6f}}), 0.15f)
        .Normalize();
}

Wave Marimba(float pitch, float seconds) {
    return Ring(seconds, pitch, {{1, 1, 1}, {3.98f, 0.3f, 0.3f}, {9.1f, 0.07f, 0.08f}}).Normalize();
}

Wave Kalimba(float pitch, float seconds) {
    return Ring(seconds, pitch, {{1, 1, 1}, {2, 0.18f, 0.6f}, {3, 0.05f, 0.4f}, {5.9f, 0.12f, 0.06f}}).Normalize();
}

Wave Chime(float pitch, float seconds) {
    return Ring(seconds, pitch,
                {{1, 1, 1}, {1.004f, 0.4f, 0.9f}, {2, 0.2f, 0.6f}, {2.76f, 0.2f, 0.3f}, {5.4f, 0.07f, 0.1f}})
        .Normalize();
}

Wave Bass(float pitch, float seconds) {
    // The overtones carry the note on a phone's speaker, which cannot play the pitch itself.
    return Ring(seconds, pitch, {{1, 1, 1}, {2, 0.55f, 0.7f}, {3, 0.25f, 0.4f}, {4, 0.1f, 0.25f}})
        .Fade(0.008f, 0)
        .Normalize();
}

Wave Flute(float pitch, float seconds) {
    constexpr float fullTurn = 2 * std::numbers::pi_v<float>;
    constexpr float vibratoRate = 4.8f;
    constexpr float vibratoDepth = 0.005f;
    constexpr float scoopDepth = 0.02f;
    constexpr float scoopSeconds = 0.05f;

    Wave note(seconds);
    float angle = 0;
    for (std::size_t i = 0; i < note.samples.size(); ++i) {
        const float time = static_cast<float>(i) / SampleRate;
        const float vibrato = vibratoDepth * std::min(time, 1.f) * std::sin(fullTurn * vibratoRate * time);
        const float scoop = scoopDepth * std::exp(-time / scoopSeconds);
        // The phase is summed sample by sample because the pitch keeps moving. Wrapping it at a
        // full turn keeps the float precise and cannot be heard, since the overtones are whole
        // multiples.
        angle = std::fmod(angle + fullTurn * pitch * (1 + vibrato - scoop) / SampleRate, fullTurn);
        note.samples[i] = std::sin(angle) + 0.16f * std::sin(2 * angle) + 0.09f * std::sin(3 * angle);
    }
    Dice breath(static_cast<std::uint32_t>(pitch));
    return note.Add(Noise(seconds, breath).BandPass(pitch * 2, 4).LowPass(3500), 0.55f)
        .Fade(0.09f, seconds * 0.55f)
        .Normalize();
}

Wave Run(Instrument instrument, std::initializer_list<int> steps, float gap, float seconds) {
    Wave run;
    float at = 0;
    for (const int step : steps) {
        // Step n starts at n * gap, so long notes ring over the next ones; a gap of 0 makes a
        // chord.
        run.Add(instrument(Note(step), seconds), 1, at);
        at += gap;
    }
    return run.Normalize();
}

}  // namespace Instruments
