#pragma once

#include "engine/audio/output/Voice.h"

class AudioSource;

/// How `AudioSource` reaches the output; of no use outside this folder.
namespace Playback {

/// Has the source stepped from now on, until it stops playing.
void Track(AudioSource& source);
VoiceId StartVoice(const AudioClipPtr& clip, const VoiceSettings& settings);
void ChangeVoice(VoiceId voice, const VoiceSettings& settings);
void StopVoice(VoiceId voice);

}  // namespace Playback
