#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/output/Voice.h"

/// The sound output. Sources keep time by the game's steps and only report to it, so the game is the same with
/// speakers, with the loopback, and with nothing open, which is how a run starts.
namespace Audio {

/// Opens the system's output. With none it warns, answers false, and the game plays on in silence.
bool OpenSpeakers();
/// Opens an output that is heard only through `Record`.
bool OpenLoopback();
/// Also happens when a run ends.
void Close();

/// Frames mixed at a time by the open output.
void SetBufferSize(int frames);
/// Has a clip synthesised in the background, ahead of its first play. Does nothing unless speakers are open.
void Preload(const AudioClipPtr& clip);

/// Moves every playing source on by `seconds` of real time and tells the output what changed.
void Step(float seconds);

/// What the loopback plays in the next `seconds`, at `MixRate`. Empty when the loopback is not open.
std::vector<StereoFrame> Record(float seconds);

}  // namespace Audio
