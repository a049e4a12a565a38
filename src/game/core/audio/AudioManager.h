#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/core/audio/Sounds.h"

/// The game's one audio component: the pools of sources, the music, and the two volume switches. The first one
/// outlives every scene, so it needs a node to itself; later ones destroy themselves.
class AudioManager : public Component {
public:
    /// In a scene without one, a stand-in with no sounds, which ends with that scene.
    static AudioManager& Instance();

    /// Silences the effects that are playing too.
    void OnSoundStateChanged(bool state);
    void OnMusicStateChanged(bool state);

    /// A source for `effect` to play on: its oldest when it restarts at its limit, else an idle or a new one.
    AudioSource& GetFreeAudioSource(const SoundEffect& effect);
    AudioSource& GetFreeAudioSource3D(const SoundEffect& effect);
    /// An idle source of `effect`, else the one furthest into its clip; null when it has none.
    AudioSource* GetOldestSource(const SoundEffect& effect) const;
    bool IsBelowConcurrentLimit(const SoundEffect& effect) const;
    void StopAllSourcesOfEffect(const SoundEffect& effect);

    Sounds sfx;
    /// The two stems, started together.
    Ref<AudioSource> music;
    Ref<AudioSource> music2;
    /// The rumble of rolling. It always plays, and is heard only while the mixer lets it through.
    Ref<AudioSource> rollLoop;
    /// 1 or 0.
    float soundVolume = 1;
    float musicVolume = 1;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    struct PooledSource {
        Ref<AudioSource> source;
        /// What it played last.
        ObjectId effect;
    };
    using Pool = std::vector<PooledSource>;

    void OnUpdate() override;
    void Init();
    /// Ends what the scene that is gone had left sounding.
    void OnSceneUnloaded();
    AudioSource& Take(Pool& pool, const SoundEffect& effect);
    AudioSource& NewSource(const Pool& pool);
    std::vector<AudioSource*> SourcesOf(const SoundEffect& effect) const;

    Ref<Node> sourcesGO;
    Pool audioSources;
    Pool audioSources3D;
    bool isStandIn = false;
};
