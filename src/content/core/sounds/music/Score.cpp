/*
 * Turns written notes and drum patterns into sound on one growing wave. `Play` and `Beat` read the
 * text and render each note or stroke, and `Place` puts it at its time with small shifts in timing
 * and loudness drawn from `hands`. `TakeLoop` comes last: it adds the room, folds the overhang
 * back to the start and gives the wave away.
 */
#include "content/core/sounds/music/Score.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// The share of an eighth by which each off-beat comes late.
constexpr float Swing = 0.14f;
constexpr float GreatestDragSeconds = 0.008f;
constexpr float OffBeatGain = 0.82f;
constexpr float LightStrokeGain = 0.5f;
constexpr float RoomSeconds = 1.8f;
/// Space for the last notes and the room to ring out, before they are wrapped round.
constexpr float TailSeconds = 6;

float PitchOf(const std::string& note) {
    // A letter's position is its semitone above C, with the spaces standing for the sharps. A4
    // gives 9, so 261.63 × 2^(9/12) is about 440 Hz. The octave has to be a single digit.
    constexpr std::string_view semitones = "C D EF G A B";
    constexpr float middleC = 261.63f;
    const auto semitone = static_cast<float>(semitones.find(note[0]) + (note[1] == '#' ? 1 : 0));
    return middleC * std::exp2(static_cast<float>(note.back() - '4') + semitone / 12);
}

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

}  // namespace

Score::Score(int barCount) : seconds(static_cast<float>(barCount) * BarSeconds) {
    wave.samples.reserve(Synth::SampleCount(seconds + TailSeconds));
}

void Score::Play(const Player& player, float gain, int bar, std::string_view notes) {
    const std::vector<std::string> words = Words(notes);
    for (std::size_t eighth = 0; eighth < words.size(); ++eighth) {
        if (words[eighth] == "-" || words[eighth] == ".") {
            continue;
        }
        // Counts the holds that follow: `D5 - - .` lasts three eighths, 0.9375 s. A hold can't
        // cross into the next bar, as each bar is read alone.
        std::size_t end = eighth + 1;
        while (end < words.size() && words[end] == "-") {
            ++end;
        }
        Place(player(PitchOf(words[eighth]), static_cast<float>(end - eighth) * EighthSeconds), gain, bar, eighth);
    }
}

void Score::Play(const Player& player, float gain, int firstBar, std::span<const std::string_view> bars) {
    int bar = firstBar;
    for (const std::string_view notes : bars) {
        Play(player, gain, bar++, notes);
    }
}

void Score::Beat(const std::function<Synth::Wave(Synth::Dice&)>& stroke, float gain, int bar,
                 std::string_view pattern) {
    for (std::size_t eighth = 0; eighth < pattern.size(); ++eighth) {
        if (pattern[eighth] != '.') {
            Place(stroke(hands), pattern[eighth] == 'X' ? gain : gain * LightStrokeGain, bar, eighth);
        }
    }
}

Synth::Wave Score::TakeLoop(float room) {
    // The reverb must run before the wrap, so that its tail is carried into the loop's start too.
    wave.Reverb(room, RoomSeconds).Wrap(seconds);
    return std::move(wave);
}

void Score::Place(const Synth::Wave& sound, float gain, int bar, std::size_t eighth) {
    const bool offBeat = eighth % 2 == 1;
    const float written = static_cast<float>(bar) * BarSeconds + static_cast<float>(eighth) * EighthSeconds;
    // An off-beat comes 0.14 × 0.3125 = 0.044 s late, plus up to 0.008 s that any stroke may drag.
    const float late = (offBeat ? Swing * EighthSeconds : 0) + hands.Range(0, GreatestDragSeconds);
    wave.Add(sound, hands.Near(offBeat ? gain * OffBeatGain : gain, 0.12f), written + late);
}
