/*
 * Runs each started task as a stack of coroutine frames. Start lists a run and resumes it at once;
 * later passes of ResumeDue resume it when its wait is over. Awaiting a task pushes that task's
 * frame, awaiting a Suspension fills the run's wait, and either way control falls back into the
 * loop of TaskRun::Resume. When Resume returns, the run has a wait or is stopped, and ResumeDue
 * relies on that.
 */
#include "engine/flow/Task.h"

#include "engine/base/Guarded.h"
#include "engine/flow/Tasks.h"

/// One started task with the tasks that it is awaiting.
struct TaskRun {
    TaskRun(Owner host, Task task) : host(host), root(std::move(task)) { Push(root->handle); }

    void Push(Task::Handle frame) {
        frame.promise().run = this;
        frames.push_back(frame);
    }

    void Stop() {
        stopped = true;
        // A coroutine must not be destroyed while it runs, so only the flag is set here and Resume
        // does the rest on its way out.
        if (resuming) return;
        frames.clear();
        wait.reset();
        // Emptied before the frame is destroyed, so a destructor in it that stops the task again
        // finds nothing left to free.
        std::exchange(root, std::nullopt).reset();
    }

    /// Forgets the frames from the first whose object is gone; the frame above it then goes on and frees them.
    bool DropOrphans() {
        const auto orphan = std::ranges::find_if(frames, [](auto frame) { return !frame.promise().subject.Alive(); });
        if (orphan == frames.end()) return false;
        frames.erase(orphan, frames.end());
        return true;
    }

    bool IsWaitOver() {
        if (DropOrphans() || !wait->isOver) return true;
        // Still true if the condition throws, which ends the wait.
        bool over = true;
        resuming = true;  // The condition might stop this very task.
        Guarded("A task's condition", [&] { over = wait->isOver(); });
        resuming = false;
        return over || stopped;
    }

    void Resume() {
        wait.reset();
        resuming = true;
        // A frame that awaits another task has left that one on top for the next round; a finished
        // frame is popped and its awaiter goes on.
        while (!wait && !stopped) {
            DropOrphans();
            if (frames.empty()) break;
            const Task::Handle frame = frames.back();
            frame.resume();
            if (frame.done()) frames.pop_back();
        }
        resuming = false;
        waitingSince = Time::StepCount();
        if (!wait || stopped) Stop();
    }

    Owner host;
    std::optional<Task> root;
    std::vector<Task::Handle> frames;  ///< Outermost first. Each frame owns the next.
    std::optional<Suspension> wait;
    int64_t waitingSince = 0;
    bool resuming = false;
    bool stopped = false;
};

namespace {

std::vector<std::shared_ptr<TaskRun>>& Runs() {
    static auto& runs = RunStatic<std::vector<std::shared_ptr<TaskRun>>>();
    return runs;
}

void ResumeDue(bool endOfStep) {
    auto& runs = Runs();
    // Tasks started during the pass have already run to their first wait, so the fixed count
    // leaves them out.
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
        TaskRun& run = *runs[i];
        if (!run.host.Alive()) run.Stop();
        if (run.stopped || run.wait->untilEndOfStep != endOfStep) continue;
        // A wait begun in this step is first asked in the next. End-of-step waits skip this test
        // and can end in the step they began.
        if (!endOfStep && run.waitingSince == Time::StepCount()) continue;
        if (run.IsWaitOver()) run.Resume();
    }
    std::erase_if(runs, [](const auto& run) { return run->stopped; });
}

Suspension WaitOn(double (*clock)(), float seconds) {
    // For half a second at scale 1, the end lies 0.49999 ahead, which the 30th step reaches
    // despite rounding.
    return {[clock, end = clock() + seconds - Time::Tolerance] { return clock() >= end; }};
}

}  // namespace

void Task::promise_type::unhandled_exception() {
    Guarded("task", [] { throw; }, source);
}

void Task::await_suspend(Handle awaiting) const {
    awaiting.promise().run->Push(handle);
}

void Suspension::await_suspend(Task::Handle awaiting) {
    awaiting.promise().run->wait = *this;
}

Suspension Wait(float seconds) {
    return WaitOn(&Time::Now, seconds);
}

Suspension WaitReal(float seconds) {
    return WaitOn(&Time::RealNow, seconds);
}

Suspension NextFrame() {
    return {};
}

Suspension EndOfFrame() {
    return {.untilEndOfStep = true};
}

Suspension Until(std::function<bool()> condition) {
    const bool holds = condition();
    return {std::move(condition), holds};
}

Suspension While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

bool TaskHandle::IsRunning() const {
    const auto started = run.lock();
    return started && !started->stopped;
}

void TaskHandle::Stop() {
    if (const auto started = run.lock()) started->Stop();
}

Suspension TaskHandle::operator co_await() const {
    return While([handle = *this] { return handle.IsRunning(); });
}

TaskHandle Tasks::Start(Owner host, Task task) {
    if (task.await_ready()) return {};
    const auto run = std::make_shared<TaskRun>(host, std::move(task));
    // Listed before it first runs, so that a StopAll from inside the task reaches it too.
    Runs().push_back(run);
    run->Resume();
    return TaskHandle(run);
}

void Tasks::StopAll(Owner host) {
    for (size_t i = 0, count = Runs().size(); i < count; ++i) {
        if (Runs()[i]->host == host) Runs()[i]->Stop();
    }
}

void Tasks::Step() {
    ResumeDue(false);
}

void Tasks::StepEndOfFrame() {
    ResumeDue(true);
}

void Tasks::StopEverything() {
    // The size is read anew each time, so tasks started by destructors along the way are stopped
    // as well.
    for (size_t i = 0; i < Runs().size(); ++i) Runs()[i]->Stop();
}
