/*
 * Sets up the nodes for sound and haptics and wires the audio manager's loops to mixer groups.
 * Both music stems feed one parent group, so filters and pitch act on them together, while each
 * stem and the rolling loop have a volume of their own. Groups are reached later through the names
 * exposed here.
 */
#include "content/core/sounds/AudioRig.h"

#include "content/core/sounds/HapticPalette.h"
#include "content/core/sounds/RollingSounds.h"
#include "content/core/sounds/effects/EffectSections.h"
#include "content/core/sounds/music/Music.h"
#include "engine/audio/AudioSource.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/haptics/VibrationInitiator.h"

namespace {

/// Keeps the music well under the effects.
constexpr float MusicDecibels = -6;

// Exposing the group's level under `volumeName` is what lets `SetFloat` change it by name. A null
// parent leaves the group outside the music's level and filters.
AudioGroupPtr AddGroup(AudioMixer& mixer, const char* volumeName, const AudioGroupPtr& parent) {
    auto group = std::make_shared<AudioGroup>();
    group->parent = parent;
    mixer.Expose(volumeName, group, &AudioGroup::decibels);
    return group;
}

AudioSource& AddLoop(Node& node, AudioClipPtr clip, AudioGroupPtr group) {
    AudioSource& source = node.Add<AudioSource>();
    source.clip = std::move(clip);
    source.group = std::move(group);
    source.loop = true;
    return source;
}

void AddLoops(AudioManager& manager) {
    // The mixer is dereferenced at once, so the manager must already have one when this runs.
    AudioMixer& mixer = *manager.sfx.mixer;
    const auto music = std::make_shared<AudioGroup>();
    // This level has no exposed name; fades go through the stems' own volumes and leave it in
    // place.
    music->decibels = MusicDecibels;
    mixer.Expose(Sounds::MusicHiPass, music, &AudioGroup::highPass);
    mixer.Expose(Sounds::MusicLowPass, music, &AudioGroup::lowPass);
    mixer.Expose(Sounds::MusicPitch, music, &AudioGroup::pitch);

    Node& node = manager.Self();
    manager.music = AddLoop(node, Music::MelodicStem(), AddGroup(mixer, Sounds::MelodicVol, music));
    manager.music2 = AddLoop(node, Music::PercussiveStem(), AddGroup(mixer, Sounds::PercussiveVol, music));
    manager.rollLoop = AddLoop(node, RollingSounds::Rumble(), AddGroup(mixer, Sounds::RollVol, nullptr));
    // Must follow the `AddGroup` call that exposes the name. It keeps the looping rumble silent
    // until its volume is raised.
    mixer.SetFloat(Sounds::RollVol, AudioGroup::SilentDecibels);
}

void AddEffects(Sounds& sounds) {
    // Their clips are synthesised in this order, which is roughly the one in which a player meets them.
    EffectSections::AddInterface(sounds);
    EffectSections::AddServing(sounds);
    EffectSections::AddRolling(sounds);
    EffectSections::AddKnives(sounds);
    EffectSections::AddToppings(sounds);
    EffectSections::AddKitchen(sounds);
    EffectSections::AddRewards(sounds);
}

}  // namespace

void AddAudioAndHaptics(Node& parent) {
    parent.AddChild("AudioManager").Add<AudioManager>([](AudioManager& manager) {
        AddLoops(manager);
        AddEffects(manager.sfx);
    });
    parent.AddChild("VibrationInitiator").Add<VibrationInitiator>([](VibrationInitiator& haptics) {
        haptics.isActive = true;
        haptics.androidRollingVibration = true;
        haptics.vibrationTypes = HapticPalette();
    });
}
