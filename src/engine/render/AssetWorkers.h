#pragma once

#include <atomic>
#include <memory>
#include <mutex>

/// Work that is done exactly once, on whichever thread comes to it first.
class AssetJob {
public:
    virtual ~AssetJob() = default;

    bool IsDone() const { return done; }
    /// Does the work, or waits for the thread that is doing it. Logs what the work throws.
    void Complete();

private:
    virtual void Run() = 0;

    std::mutex running;
    std::atomic<bool> done = false;
};

/// The threads that build deferred meshes and textures ahead of their first use.
namespace AssetWorkers {

void Start();
/// Waits for the jobs in hand and forgets the others, which are then done at first access.
void Stop();
/// Does nothing while the workers are stopped. A job that nobody holds any more is skipped.
void Add(const std::shared_ptr<AssetJob>& job);
/// Moves a job to the head of the queue. False when there is no worker to do it.
bool Hurry(const std::shared_ptr<AssetJob>& job);

}  // namespace AssetWorkers
