#pragma once

#include "engine/audio/AudioSpace.h"

/// How an effect that is played at a place fades with distance.
using SoundSettings3D = AudioSpace;
