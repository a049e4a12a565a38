#pragma once

#include "engine/audio/AudioClip.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

/// Synthesises clips on a thread of its own, so that neither a step nor the mix ever waits for one.
class ClipWorkshop {
public:
    ClipWorkshop();
    /// Waits for the clip in hand, and drops the rest.
    ~ClipWorkshop();

    /// An `urgent` clip goes before all that wait.
    void Request(AudioClipPtr clip, bool urgent);

private:
    /// Blocks until there is work; empty when the workshop closes.
    AudioClipPtr Next();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<AudioClipPtr> waiting;
    bool closing = false;
    std::jthread worker;
};
