/*
 * Lends audio sources to sound effects from two pools, one for flat sound and one for sound with a
 * place. Idle sources are reused and a pool grows when it has none. Whichever of Instance and
 * OnCreate runs first settles which manager is the one in use, and both call Init, which works
 * only once. Each pooled source remembers its last effect, and the limits, restarts and stops are
 * worked out from that.
 */
#include "game/core/audio/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"

namespace {

constexpr const char* SourcesName = "AUDIO_SOURCES";
constexpr int MixingBufferFrames = 512;
constexpr float SceneChangeFadeSeconds = 0.2f;

auto& instance = RunStatic<Ref<AudioManager>>();

AudioSource* Oldest(const std::vector<AudioSource*>& sources) {
    const auto age = [](const AudioSource* source) {
        // An idle source counts as infinitely old, so it is chosen before any that is playing.
        return source->IsPlaying() ? source->Position() : Math::Infinity;
    };
    return sources.empty() ? nullptr : *std::ranges::max_element(sources, {}, age);
}

}  // namespace

AudioManager& AudioManager::Instance() {
    if (!instance) instance = Scenes::Find<AudioManager>(Inactive::Include);
    if (!instance) Node::Create("[AudioManager]").Add<AudioManager>([](AudioManager& made) { made.isStandIn = true; });
    // A manager found in the scene may not have been through OnCreate yet, so it is made ready
    // here.
    instance->Init();
    return *instance;
}

void AudioManager::OnCreate() {
    if (instance && instance.Get() != this) {
        // Returning before Init keeps the surplus manager from subscribing to scene changes.
        Self().SetActive(false);
        Destroy(this);
        return;
    }
    instance = this;
    if (!isStandIn) Self().KeepAcrossLoads();
    Init();
}

void AudioManager::Init() {
    // The node doubles as the sign that setup is done, which prevents a second subscription.
    if (sourcesGO) return;
    sourcesGO = Self().Find(SourcesName);
    if (!sourcesGO) sourcesGO = Self().AddChild(SourcesName);
    Audio::SetBufferSize(MixingBufferFrames);
    Scenes::OnUnloaded().Subscribe(this, [this] { OnSceneUnloaded(); });
}

void AudioManager::OnStart() {
    for (const Ref<AudioSource>& source : {music, music2, rollLoop}) {
        if (source) source->Play();
    }
}

void AudioManager::OnUpdate() {
    // Muting rather than stopping keeps the loop running through a pause. As this is set in every
    // update, the sound switch needs no step of its own for it.
    if (rollLoop) rollLoop->volume = Time::Scale() > 0 ? soundVolume : 0;
}

void AudioManager::OnSceneUnloaded() {
    for (const PooledSource& pooled : audioSources) {
        // Only loops are cut off; a sound that ends by itself may ring out over the change of
        // scene.
        if (pooled.source->loop) pooled.source->Stop();
    }
    sfx.RollPhaseInaudible(SceneChangeFadeSeconds);
    sfx.MusicFullState(SceneChangeFadeSeconds);
}

void AudioManager::OnSoundStateChanged(bool state) {
    soundVolume = state ? 1 : 0;
    // Switching on touches no pooled source. Take sets the volume when it hands out an idle or new
    // one.
    if (state) return;
    for (const Pool* pool : {&audioSources, &audioSources3D}) {
        for (const PooledSource& pooled : *pool) pooled.source->volume = 0;
    }
}

void AudioManager::OnMusicStateChanged(bool state) {
    musicVolume = state ? 1 : 0;
    if (music) music->volume = musicVolume;
    if (music2) music2->volume = musicVolume;
    Log::Info("test");
}

AudioSource& AudioManager::GetFreeAudioSource(const SoundEffect& effect) {
    return Take(audioSources, effect);
}

AudioSource& AudioManager::GetFreeAudioSource3D(const SoundEffect& effect) {
    return Take(audioSources3D, effect);
}

AudioSource* AudioManager::GetOldestSource(const SoundEffect& effect) const {
    return Oldest(SourcesOf(effect));
}

bool AudioManager::IsBelowConcurrentLimit(const SoundEffect& effect) const {
    // Zero means no limit. With a limit of 3, two playing sources leave room and three do not,
    // counted over both pools.
    return effect.maxConcurrentSounds == 0 ||
           std::ranges::count_if(SourcesOf(effect), &AudioSource::IsPlaying) < effect.maxConcurrentSounds;
}

void AudioManager::StopAllSourcesOfEffect(const SoundEffect& effect) {
    for (AudioSource* source : SourcesOf(effect)) source->Stop();
}

AudioSource& AudioManager::Take(Pool& pool, const SoundEffect& effect) {
    // With a limit of 3 and exactly three sources, all playing, a further request gets the oldest
    // one back, still playing, if it belongs to this pool.
    if (effect.concurrentLimit == SoundEffect::ConcurrentLimit::RestartOldest && !IsBelowConcurrentLimit(effect)) {
        // A source of the other pool is only stopped: it must not be moved, nor be heard from a place.
        if (AudioSource* oldest = GetOldestSource(effect)) {
            const auto isOldest = [&](const PooledSource& pooled) { return pooled.source.Get() == oldest; };
            if (std::ranges::any_of(pool, isOldest)) return *oldest;
            // Stopping it brings the count below the limit, and the search goes on for a source in
            // the requested pool.
            oldest->Stop();
        }
    }

    auto idle = std::ranges::find_if(pool, [](const PooledSource& pooled) { return !pooled.source->IsPlaying(); });
    // Insertion may move the pool's entries, so the iterator is taken anew from its result.
    if (idle == pool.end()) idle = pool.insert(pool.end(), {NewSource(pool), {}});
    // From here the source counts for this effect and no longer for the one it served before.
    idle->effect = effect.Id();
    idle->source->volume = soundVolume;
    return *idle->source;
}

AudioSource& AudioManager::NewSource(const Pool& pool) {
    // Flat sources can share one node. A source with a place gets a child of its own, so that each
    // can be moved separately.
    if (&pool == &audioSources) return sourcesGO->Add<AudioSource>();
    return Self().AddChild("Source").Add<AudioSource>([](AudioSource& source) { source.space.emplace(); });
}

// Looks through both pools, so flat and placed plays of an effect share one limit and are stopped
// together.
std::vector<AudioSource*> AudioManager::SourcesOf(const SoundEffect& effect) const {
    std::vector<AudioSource*> sources;
    for (const Pool* pool : {&audioSources, &audioSources3D}) {
        for (const PooledSource& pooled : *pool) {
            if (pooled.effect == effect.Id()) sources.push_back(pooled.source.Get());
        }
    }
    return sources;
}
