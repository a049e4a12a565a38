#pragma once

#include <map>

#include "engine/flow/Tween.h"
#include "game/core/audio/SoundEffect.h"

/// Every named effect of the game, and the states of its music. The one in use is `AudioManager::Instance().sfx`.
class Sounds {
public:
    using Effect = SoundEffectPtr Sounds::*;

    /// Plays one of the game's effects unless it is left empty: `Sounds::Play(&Sounds::clickDown)`.
    static void Play(Effect effect);
    /// Stops every copy of one of the game's effects, as is needed for a loop.
    static void StopAll(Effect effect);

    // Each state moves the mixer over the given real seconds.
    void MusicReset(float timeToReach);
    void MusicGamePlayState(float timeToReach);
    /// The melody without its percussion.
    void MusioIdleState(float timeToReach);
    /// The music without its low end.
    void MusicThinState(float timeToReach);
    void MusicFullState(float timeToReach);
    /// Muffles the music, then opens it up again.
    void MusicTransition(float timeToGetIn, float timeToGetBack);
    /// Makes the music sag for a moment.
    void WrongAction(float timeToGetIn, float timeToGetBack);
    void RollPhaseAudible(float timeToReach);
    void RollPhaseInaudible(float timeToReach);

    /// The names under which `mixer` exposes its parameters.
    static constexpr const char* MelodicVol = "melodicVol";
    static constexpr const char* PercussiveVol = "percussiveVol";
    static constexpr const char* RollVol = "rollVol";
    static constexpr const char* MusicHiPass = "musicHiPass";
    static constexpr const char* MusicLowPass = "musicLowPass";
    static constexpr const char* MusicPitch = "musicPitch";

    AudioMixerPtr mixer = std::make_shared<AudioMixer>();

    // Test
    SoundEffectPtr TestSound;

    // Sprinkles and decorating
    SoundEffectPtr spawnSprinkle;
    SoundEffectPtr collideSprinkle;
    SoundEffectPtr noSprinkles;
    SoundEffectPtr startDecorate;
    SoundEffectPtr stopDecorate;

    // Grating
    SoundEffectPtr grateFood;

    // Cutting and fish
    SoundEffectPtr cutInit;
    SoundEffectPtr sliceHit;
    SoundEffectPtr cutBaseSfx;
    SoundEffectPtr sliceLoop;
    SoundEffectPtr SquamaDismiss;
    SoundEffectPtr SquamaAddon;

    // The rice extruder
    SoundEffectPtr extrudeLoop;
    SoundEffectPtr extrudeInit;
    SoundEffectPtr extrudeTubeInit;
    SoundEffectPtr extrudeStop;

    // Noodles
    SoundEffectPtr noodleExtrudeLoop;
    SoundEffectPtr noodleextrudeInit;
    SoundEffectPtr noodleextrudeStop;
    SoundEffectPtr noodleBoxLand;
    SoundEffectPtr noodleDishLand;
    SoundEffectPtr trayLand;

    // Soup
    SoundEffectPtr fillSoupBowl;

    // Rolling
    SoundEffectPtr rollDown;
    SoundEffectPtr rollUp;
    SoundEffectPtr rollFeedback;
    SoundEffectPtr rollBad;
    SoundEffectPtr rollPin;
    SoundEffectPtr rollCockroach;
    SoundEffectPtr rollDefaultAddon;
    SoundEffectPtr chopsticksPickup;
    SoundEffectPtr chopsticksPlace;

    // Interface and rewards
    SoundEffectPtr updateCash;
    SoundEffectPtr updateMech;
    SoundEffectPtr pressStart;
    SoundEffectPtr emojiSpawn;
    SoundEffectPtr moneySpawn;
    SoundEffectPtr positiveEmoji;
    SoundEffectPtr negativeEmoji;
    SoundEffectPtr emojiBurst;
    SoundEffectPtr clickUp;
    SoundEffectPtr clickDown;
    SoundEffectPtr surpriseAppear;
    SoundEffectPtr surpriseOpen;
    SoundEffectPtr unlockDefault;
    SoundEffectPtr unlockBlob;
    SoundEffectPtr teabankShow;
    SoundEffectPtr completeJingle;
    SoundEffectPtr showWidgetCustomerRating;
    SoundEffectPtr showOfflineIncome;
    SoundEffectPtr showOrderWidget;
    SoundEffectPtr microWhoosh;
    SoundEffectPtr transitionToRoom;

    // Serving and moves
    SoundEffectPtr switchPlate;
    SoundEffectPtr whooshSlow;
    SoundEffectPtr whooshFast;
    SoundEffectPtr whooshMedium;
    SoundEffectPtr sauceLand;
    SoundEffectPtr tipJarLand;
    SoundEffectPtr landRoll;
    SoundEffectPtr landSlice;
    SoundEffectPtr curtainOpen;

    // The start of a mini-game
    SoundEffectPtr startRoll;
    SoundEffectPtr startNoodles;
    SoundEffectPtr startSlice;
    SoundEffectPtr startNigiri;

    // Knives
    SoundEffectPtr cutDefault;
    SoundEffectPtr knockDefault;
    SoundEffectPtr hunterCut;
    SoundEffectPtr katanaCut;
    SoundEffectPtr handCut;
    SoundEffectPtr guillotineCut;
    SoundEffectPtr chainsawCut;

    // Keys and chests
    SoundEffectPtr keyCollect;
    SoundEffectPtr chestOpen;
    SoundEffectPtr chestroomOpen;

private:
    struct Leg {
        float value;
        float seconds;
    };

    /// Takes a parameter of the mixer to each value in turn, in place of any move that it was making.
    void Move(const std::string& parameter, std::initializer_list<Leg> legs);

    std::map<std::string, Tween> moves;
};
