/*
 * Remembers the listener enabled last and offers it only while it runs; when it stops, no earlier
 * one takes over.
 */
#include "engine/audio/AudioListener.h"

namespace {

auto& current = RunStatic<Ref<AudioListener>>();

}  // namespace

const AudioListener* AudioListener::Current() {
    return current && current->IsRunning() ? current.Get() : nullptr;
}

void AudioListener::OnEnable() {
    current = this;
}
