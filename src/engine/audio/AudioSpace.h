#pragma once

enum class AudioRolloff { Linear, Logarithmic };

/// How a sound that has a place in the world reaches the listener.
struct AudioSpace {
    /// Scales the change of pitch as the sound comes nearer or moves away.
    float dopplerLevel = 1;
    /// Degrees: 0 is a point, 180 is heard all round.
    int spread = 0;
    AudioRolloff volumeRolloff = AudioRolloff::Linear;
    /// Full volume within the first, and no further fading beyond the second.
    float minDistance = 1;
    float maxDistance = 500;
};
