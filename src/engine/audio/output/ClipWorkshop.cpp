/*
 * Feeds a worker thread from a locked queue of clips. The worker sleeps while the queue is empty,
 * and a null clip ends its loop.
 */
#include "engine/audio/output/ClipWorkshop.h"

ClipWorkshop::ClipWorkshop()
    : worker([this] {
          while (const AudioClipPtr clip = Next()) {
              clip->Samples();
          }
      }) {}

ClipWorkshop::~ClipWorkshop() {
    // The lock is released at the end of this body, before the worker, declared last and so
    // destroyed first, is joined. Holding it any longer would leave the worker stuck in `Next`.
    const std::scoped_lock lock(mutex);
    closing = true;
    changed.notify_one();
}

void ClipWorkshop::Request(AudioClipPtr clip, bool urgent) {
    if (clip->IsReady()) {
        return;
    }
    const std::scoped_lock lock(mutex);
    // Of several urgent clips, the latest goes first. A clip queued twice costs nothing more, as
    // its samples are built once.
    waiting.insert(urgent ? waiting.begin() : waiting.end(), std::move(clip));
    changed.notify_one();
}

AudioClipPtr ClipWorkshop::Next() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return closing || !waiting.empty(); });
    if (closing) {
        return nullptr;
    }
    AudioClipPtr clip = std::move(waiting.front());
    waiting.pop_front();
    return clip;
}
