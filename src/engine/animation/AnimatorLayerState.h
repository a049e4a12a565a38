#pragma once

#include <vector>

/// What one layer of an animator is playing.
struct AnimatorLayerState {
    struct Playback {
        int state = 0;
        double time = 0;  ///< Normalised, and counting on past 1.
        float fade = 1;   ///< How far it has replaced the playbacks before it.
        float fadeSeconds = 0;
        bool advanced = false;
    };

    /// The current state comes last; those before it are fading out.
    std::vector<Playback> playing;
    float weight = 1;
};
