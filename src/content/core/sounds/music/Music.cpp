/*
 * Composes the background music as two loops of equal length, one melodic and one percussive. Each
 * is written into its own `Score`: the melodic one lays bass and accompaniment bar by bar from
 * `Harmony` and then whole tunes over the sections, while the percussive one picks drum patterns
 * by a bar's place in its section. Both use the same section starts, `BarCount` and `LoopSeconds`,
 * which keeps them aligned when they sound together.
 */
#include "content/core/sounds/music/Music.h"

#include "content/core/sounds/Foley.h"
#include "content/core/sounds/Instruments.h"
#include "content/core/sounds/music/Score.h"

#include <array>

using namespace Synth;

namespace {

// Also the length of a `Tune`, so the section starts below have to stay multiples of it.
constexpr int BarsPerSection = 8;
using Tune = std::array<std::string_view, BarsPerSection>;

// The first bar of each section. The tune is asked and answered, the flute takes a walk, everything rests for a
// while so that the ear does too, and the tune comes home.
constexpr int Question = 0;
constexpr int Answer = 8;
constexpr int Walk = 16;
constexpr int Rest = 24;
constexpr int Homecoming = 32;
// Five sections of eight bars. At 2.5 s a bar the loop lasts 100 s.
constexpr int BarCount = 40;
constexpr float LoopSeconds = BarCount * Score::BarSeconds;

/// One bar of accompaniment.
struct Chord {
    // All three parts use the notation of `Score`, eight words to a bar.
    std::string_view bass;
    std::string_view ripple;
    /// The ripple with most of its notes left out, for the quiet section.
    std::string_view drops;
};

// In all these chords the ripple rests on the first eighth and leaves it to the bass. The drops
// keep three notes, on the first, fourth and seventh eighths.
constexpr Chord D = {"D3 - - - A2 - - .", ". A3 D4 . F#4 . D4 A3", "D4 . . A3 . . F#4 ."};
constexpr Chord Bm = {"B2 - - - F#2 - - .", ". F#3 B3 . D4 . B3 F#3", "B3 . . F#3 . . D4 ."};
constexpr Chord G = {"G2 - - - D3 - - .", ". G3 B3 . D4 . B3 A3", "B3 . . G3 . . D4 ."};
constexpr Chord A = {"A2 - - - E3 - A2 .", ". A3 B3 . E4 . B3 A3", "A3 . . B3 . . E4 ."};
constexpr Chord Em = {"E2 - - - B2 - - .", ". G3 B3 . E4 . D4 B3", "B3 . . G3 . . E4 ."};
// The ripple has no F#, so the bass supplies it. In the Walk it also lets the bass step down from
// G2 through F#2 to E2.
constexpr Chord DOverFSharp = {"F#2 - - - A2 - - .", ". A3 D4 . E4 . D4 A3", "A3 . . D4 . . E4 ."};

// Indexed by bar over the whole loop. The Answer and Homecoming rows must stay alike, because
// `AnswerTune` is played over both. Missing entries would compile as empty chords, which are
// silent.
constexpr std::array<Chord, BarCount> Harmony = {
    D,  Bm, G,           A,  D,  Bm,          Em, A,  // Question
    D,  Bm, G,           A,  Bm, G,           A,  D,  // Answer
    G,  A,  DOverFSharp, Bm, G,  DOverFSharp, Em, A,  // Walk
    Bm, G,  D,           A,  Bm, G,           Em, A,  // Rest
    D,  Bm, G,           A,  Bm, G,           A,  D,  // Homecoming
};

constexpr Tune QuestionTune = {
    "F#4 A4 B4 A4 D5 - - .",  "B4 - A4 F#4 - - . .",  "D4 E4 F#4 - B4 - A4 F#4",  "E4 - - - . . . .",
    "F#4 A4 B4 A4 D5 - E5 -", "F#5 - E5 D5 B4 - . .", "B4 D5 B4 A4 F#4 - E4 F#4", "A4 - - - . . . .",
};
// Closes on D4, where the question stopped on A4.
constexpr Tune AnswerTune = {
    "F#4 A4 B4 A4 D5 - - .",  "B4 - D5 F#5 - - . .", "E5 D5 B4 - D5 - B4 A4",  "E5 - - - . . D5 E5",
    "F#5 - A5 F#5 E5 - D5 -", "B4 - D5 B4 A4 - . .", "E4 F#4 A4 - B4 A4 E4 -", "D4 - - - . . . .",
};
constexpr Tune WalkTune = {
    "B4 - - - - - D5 -",   "E5 - - - - - . .",   "F#5 - - E5 D5 - A4 -", "B4 - - - - - . .",
    "D5 - - - E5 - F#5 -", "A5 - - - F#5 - - .", "E5 - - D5 B4 - D5 -",  "E5 - - - - - . .",
};
/// The koto fills the flute's breaths.
constexpr Tune WalkReplies = {
    "", ". . . . . A4 B4 A4", "", ". . . . . F#4 A4 B4", "", "", "", ". . . . B4 A4 F#4 E4",
};
// Each bar waits two eighths, so the koto's drop on the first is heard alone. The closing D4 E4
// climbs to the F#4 that opens the Homecoming.
constexpr Tune RestTune = {
    ". . F#5 . D5 . . .",  ". . B4 . . . . .",  ". . A5 . F#5 . . .", ". . E5 . . . . .",
    ". . F#5 A5 B5 . . .", ". . A5 . D5 . . .", ". . E5 . B4 . . .",  ". . A4 . . . D4 E4",
};
/// Long flute notes over the returning tune.
constexpr Tune HomecomingDescant = {
    "",
    "",
    "G4 - - - - - - -",
    "A4 - - - - - . .",
    "B4 - - - - - - -",
    "D5 - - - - - - -",
    "E5 - - - - - - -",
    "D5 - - - - - . .",
};
// Runs for the kalimba above the Answer, placed where the koto holds or rests. An empty string
// keeps a silent bar's place, so later bars don't shift.
constexpr Tune Glints = {
    "", ". . . . . . B5 A5", "", ". . . A5 B5 A5 . .", "", "", "", ". . . A5 F#5 E5 D5 .",
};

// The end is exclusive: bar 31 is still in the Rest, bar 32 is not.
bool IsInSection(int bar, int firstBar) {
    return bar >= firstBar && bar < firstBar + BarsPerSection;
}

/// An instrument that rings on for `extra` seconds past the written note.
Score::Player Ringing(Instruments::Instrument instrument, float extra) {
    // Captures by value, since the player outlives this call. With 2.4 extra, a koto note of one
    // eighth sounds for 0.3125 + 2.4 s and overlaps those after it.
    return [=](float pitch, float seconds) { return instrument(pitch, seconds + extra); };
}

Wave ComposeMelodicStem() {
    const Score::Player koto = Ringing(Instruments::Koto, 2.4f);
    const Score::Player flute = Ringing(Instruments::Flute, 0.15f);
    const Score::Player kalimba = Ringing(Instruments::Kalimba, 2);
    const Score::Player marimba = Ringing(Instruments::Marimba, 0.7f);
    const Score::Player bass = Ringing(Instruments::Bass, 1.5f);

    Score score(BarCount);
    for (int bar = 0; bar < BarCount; ++bar) {
        const Chord& chord = Harmony[static_cast<std::size_t>(bar)];
        // In the Rest the marimba falls silent, the koto takes the sparse drops and the bass plays
        // more softly.
        if (IsInSection(bar, Rest)) {
            score.Play(bass, 0.17f, bar, chord.bass);
            score.Play(koto, 0.17f, bar, chord.drops);
        } else {
            score.Play(bass, 0.22f, bar, chord.bass);
            score.Play(marimba, 0.14f, bar, chord.ripple);
        }
    }
    score.Play(koto, 0.38f, Question, QuestionTune);
    score.Play(koto, 0.38f, Answer, AnswerTune);
    score.Play(kalimba, 0.11f, Answer, Glints);
    score.Play(flute, 0.13f, Walk, WalkTune);
    score.Play(koto, 0.24f, Walk, WalkReplies);
    score.Play(kalimba, 0.2f, Rest, RestTune);
    // The tune returns at its old level, with the flute at less than half its gain in the Walk.
    score.Play(koto, 0.38f, Homecoming, AnswerTune);
    score.Play(flute, 0.06f, Homecoming, HomecomingDescant);

    // Levelled after wrapping, because the tail folded onto the opening changes the wave's peaks.
    Wave stem = score.TakeLoop(0.45f);
    stem.Normalize(0.8f);
    return stem;
}

Wave HandDrum(Dice& dice) {
    return Foley::Drum(dice, Instruments::Note(-7), 0.35f);
}

Wave LowBlock(Dice& dice) {
    return Foley::Wood(dice, Instruments::Note(5), 0.1f);
}

Wave HighBlock(Dice& dice) {
    return Foley::Wood(dice, Instruments::Note(8), 0.08f);
}

Wave Shaker(Dice& dice) {
    return Foley::Grains(dice, 0.1f, 2500, dice.Near(5500)).Swell(0.2f);
}

// Takes the dice to fit the signature `Beat` expects, but makes the same wave each time.
Wave Bell(Dice&) {
    return Instruments::Chime(Instruments::Note(15), 2.5f);
}

void PlayGroove(Score& score, int bar) {
    // Phrases last four bars, so this holds for bars 3, 7, 11 and so on, counted from 0.
    const bool endsPhrase = bar % 4 == 3;
    if (IsInSection(bar, Rest)) {
        score.Beat(Shaker, 0.1f, bar, "..x...X.");
        // The last quiet bar gets a fill that leads into the Homecoming.
        score.Beat(HandDrum, 0.4f, bar, bar == Homecoming - 1 ? "x...x.xX" : "x.......");
        return;
    }
    score.Beat(HandDrum, 0.45f, bar, endsPhrase ? "X..xX..x" : "X...x...");
    score.Beat(Shaker, 0.14f, bar, IsInSection(bar, Question) ? "..X...Xx" : "x.Xxx.Xx");
    score.Beat(LowBlock, 0.2f, bar, IsInSection(bar, Walk) ? "......X." : "..x...X.");
    if (endsPhrase) {
        // Bars that end a phrase have a remainder of 3 or 7 here: one light stroke halfway through
        // a section, a fuller figure at its end.
        score.Beat(HighBlock, 0.18f, bar, bar % BarsPerSection == 3 ? ".....x.." : "...x.X.x");
    }
}

Wave ComposePercussiveStem() {
    Score score(BarCount);
    for (int bar = 0; bar < BarCount; ++bar) {
        PlayGroove(score, bar);
    }
    // A bell marks every section but the first. A pattern may be shorter than a bar; the rest of
    // it stays silent.
    for (const int bar : {Answer, Walk, Rest, Homecoming}) {
        score.Beat(Bell, 0.07f, bar, "X");
    }
    return score.TakeLoop(0.2f);
}

}  // namespace

AudioClipPtr Music::MelodicStem() {
    return std::make_shared<AudioClip>("melodicStem", LoopSeconds, ComposeMelodicStem);
}

AudioClipPtr Music::PercussiveStem() {
    return std::make_shared<AudioClip>("percussiveStem", LoopSeconds, ComposePercussiveStem);
}
