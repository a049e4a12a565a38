#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/Ref.h"

struct TaskRun;

/// A sequence written as a coroutine. Start one with `Component::StartTask`, or `co_await` it inside another.
/// Take parameters by value, and never make a capturing lambda a coroutine.
///
/// A task that is a member of an `Object` ends with that object, whoever hosts it, and so does one that throws, after
/// logging an error; the task that awaits it goes on.
class [[nodiscard]] Task {
public:
    struct promise_type {
        promise_type() = default;
        template <class First, class... Rest>
        explicit promise_type(First& first, Rest&...) {
            if constexpr (std::is_convertible_v<First*, const Object*>) {
                subject = Owner(&first);
                source = &typeid(First);
            }
        }

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Owner subject = Owner::None();
        const std::type_info* source = nullptr;
        TaskRun* run = nullptr;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Task& operator=(Task other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Task() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return !handle || handle.done(); }
    void await_suspend(Handle awaiting) const;
    void await_resume() const {}

private:
    friend struct TaskRun;
    explicit Task(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Something for a task to `co_await`. Make one with the functions below.
struct [[nodiscard]] Suspension {
    /// Asked once a step, from the next step on. Empty means at the first asking.
    std::function<bool()> isOver;
    bool alreadyOver = false;
    bool untilEndOfStep = false;

    bool await_ready() const { return alreadyOver; }
    void await_suspend(Task::Handle awaiting);
    void await_resume() const {}
};

/// Seconds of game time, and at least one step.
Suspension Wait(float seconds);
/// Seconds of real time, which runs on while the game is paused.
Suspension WaitReal(float seconds);
/// The next step, paused or not.
Suspension NextFrame();
/// The end of this step, after the late updates.
Suspension EndOfFrame();
/// No wait at all if the condition holds already.
Suspension Until(std::function<bool()> condition);
Suspension While(std::function<bool()> condition);

/// Names a started task. `co_await` it to wait for that task's end. An empty or finished handle is harmless.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<TaskRun> run) : run(std::move(run)) {}
    TaskHandle(const TaskHandle& other) : run(CloneScope::Active() ? std::weak_ptr<TaskRun>() : other.run) {}
    TaskHandle& operator=(const TaskHandle&) = default;

    bool IsRunning() const;
    /// A task that stops itself runs on to its next wait.
    void Stop();
    Suspension operator co_await() const;

private:
    std::weak_ptr<TaskRun> run;
};
