#pragma once

#include "engine/audio/synth/Generators.h"

#include <functional>
#include <span>
#include <string_view>

/// Writes the parts of a loop into one wave, with the small unevenness of a player's hands.
///
/// A bar is eight words, one for each eighth: a note such as `D4` or `F#5`, `-` to hold the note before, or `.`
/// for a rest.
class Score {
public:
    static constexpr int EighthsPerBar = 8;
    static constexpr float BeatsPerMinute = 96;
    static constexpr float EighthSeconds = 30 / BeatsPerMinute;
    static constexpr float BarSeconds = EighthSeconds * EighthsPerBar;

    /// Sounds one note, given its pitch in hertz and the seconds for which it is written.
    using Player = std::function<Synth::Wave(float pitch, float seconds)>;

    explicit Score(int barCount);

    void Play(const Player& player, float gain, int bar, std::string_view notes);
    void Play(const Player& player, float gain, int firstBar, std::span<const std::string_view> bars);
    /// Plays a drum pattern of one letter for each eighth: `X` is a full stroke, `x` a light one, `.` a rest.
    void Beat(const std::function<Synth::Wave(Synth::Dice&)>& stroke, float gain, int bar, std::string_view pattern);

    /// The finished, seamless loop, with `room` of reverb. Leaves the score empty.
    Synth::Wave TakeLoop(float room);

private:
    void Place(const Synth::Wave& sound, float gain, int bar, std::size_t eighth);

    float seconds;
    Synth::Wave wave;
    Synth::Dice hands{1};
};
