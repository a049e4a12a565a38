/*
 * Turns changes of a node's activity or a component's own switch into callbacks. Both kinds of
 * change end in `Refresh`, which compares the wanted state with `running` and acts on a
 * difference. Tasks follow the node's activity and not the switch.
 */
#include "engine/scene/Component.h"

#include "engine/base/Guarded.h"
#include "engine/flow/Tasks.h"
#include "engine/scene/ComponentLoop.h"
#include "engine/scene/NodeLife.h"

namespace {

// Both parameters are taken by value, so the coroutine still holds the callback after the wait.
Task CallLater(float seconds, std::function<void()> callback) {
    co_await Wait(seconds);
    callback();
}

}  // namespace

AnyNode::AnyNode(const Component* component) : node(component ? &component->Self() : nullptr) {}

void Component::SetEnabled(bool on) {
    enabled = on;
    Refresh();
}

void Component::Remove() {
    NodeLife::Doom(*this);
}

TaskHandle Component::StartTask(Task task) {
    if (!node->IsActive()) return {};
    // Set before the start, because the task runs at once and may itself call `StopTasks`.
    hostsTasks = true;
    return Tasks::Start(this, std::move(task));
}

void Component::StopTasks() {
    if (std::exchange(hostsTasks, false)) Tasks::StopAll(this);
}

TaskHandle Component::After(float seconds, std::function<void()> callback) {
    return StartTask(CallLater(seconds, std::move(callback)));
}

void Component::Refresh() {
    if (node->IsActive() && !created && !destroyed) {
        // Set before the callback, so a `SetEnabled` inside `OnCreate` cannot run it a second
        // time.
        created = true;
        Call("OnCreate", &Component::OnCreate);
    }
    // Read again: `OnCreate` may have switched either off.
    const bool shouldRun = node->IsActive() && enabled && !destroyed;
    if (!node->IsActive()) StopTasks();
    if (shouldRun == running) return;

    running = shouldRun;
    if (running) {
        // Listed before `OnEnable`, so a component that the callback enables comes later in the
        // order.
        ComponentLoop::Enlist(*this);
        Call("OnEnable", &Component::OnEnable);
    } else {
        Call("OnDisable", &Component::OnDisable);
    }
}

void Component::Call(const char* what, void (Component::*callback)()) {
    Guarded(what, [&] { (this->*callback)(); }, &typeid(*this));
}
