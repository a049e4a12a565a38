/*
 * Runs a small pool of threads over one queue of asset jobs. A job may be completed by a worker or
 * by whoever needs it first; its own mutex and flag make sure that the work runs once. The pool's
 * mutex guards the queue and the running flag, and is not held while a job is built.
 */
#include "engine/render/AssetWorkers.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <thread>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr unsigned MostWorkers = 6;

/// Left to itself, the C library lets each thread keep for good as much scratch memory as its largest model took.
void ReturnScratchMemoryPromptly() {
#ifdef __GLIBC__
    constexpr int Mebibyte = 1 << 20;
    // Larger blocks get a mapping of their own, which goes back to the system when freed. Setting
    // a threshold also stops glibc from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, Mebibyte);
    mallopt(M_TRIM_THRESHOLD, Mebibyte);
#endif
}

struct Pool {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::weak_ptr<AssetJob>> queue;
    std::vector<std::thread> threads;
    bool running = false;

    ~Pool() { Stop(); }

    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return !running || !queue.empty(); });
            if (!running) return;
            const std::weak_ptr<AssetJob> next = queue.front();
            queue.pop_front();
            lock.unlock();
            if (const auto job = next.lock()) job->Complete();
            lock.lock();
        }
    }

    void Stop() {
        {
            const std::lock_guard lock(mutex);
            running = false;
            queue.clear();
        }
        wake.notify_all();
        // The lock is released before the joins, since each worker needs it to leave `Work`.
        for (std::thread& thread : threads) thread.join();
        threads.clear();
    }
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

void AssetJob::Complete() {
    if (done) return;
    const std::lock_guard lock(running);
    // Another thread may have finished the job while this one waited.
    if (done) return;
    try {
        Run();
    } catch (const std::exception& error) {
        Log::Error("Building an asset failed: {}", error.what());
    }
    // Set after a failure too, so a job that throws is not run again.
    done = true;
}

void AssetWorkers::Start() {
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    if (pool.running) return;
    pool.running = true;
    ReturnScratchMemoryPromptly();
    // With 16 hardware threads this gives 6, with 4 it gives 2; 0, meaning unknown, gives 1.
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, MostWorkers);
    for (unsigned i = 0; i < count; ++i) pool.threads.emplace_back(&Pool::Work, &pool);
}

void AssetWorkers::Stop() {
    ThePool().Stop();
}

void AssetWorkers::Add(const std::shared_ptr<AssetJob>& job) {
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    if (!pool.running) return;
    pool.queue.push_back(job);
    pool.wake.notify_one();
}

bool AssetWorkers::Hurry(const std::shared_ptr<AssetJob>& job) {
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    if (!pool.running) return false;
    // Neither owner coming before the other means the same job; its old entry goes, so that it is
    // not queued twice.
    std::erase_if(pool.queue,
                  [&](const auto& queued) { return !queued.owner_before(job) && !job.owner_before(queued); });
    pool.queue.push_front(job);
    pool.wake.notify_one();
    return true;
}
