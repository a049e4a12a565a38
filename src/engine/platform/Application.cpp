/*
 * Holds the program's focus, pause and quit state in one shared object, with the events that
 * announce changes to it. Setting focus or pause to the value it already has raises nothing.
 * Quitting merely sets a flag here, which others must poll.
 */
#include "engine/platform/Application.h"

#include <utility>
#include <vector>

#include "engine/base/RunStatic.h"
#include "engine/platform/Prefs.h"

namespace {

struct State {
    Event<bool> onFocus, onPause;
    Event<> onQuit;
    bool focused = true;
    bool paused = false;
    bool quitting = false;
    std::vector<Action> dueNextStep;
};

State& state = RunStatic<State>();

}  // namespace

Event<bool>& Application::OnFocus() {
    return state.onFocus;
}

Event<bool>& Application::OnPause() {
    return state.onPause;
}

Event<>& Application::OnQuit() {
    return state.onQuit;
}

void Application::Quit() {
    state.quitting = true;
}

bool Application::IsQuitting() {
    return state.quitting;
}

void Application::RunNextStep(Action callback) {
    state.dueNextStep.push_back(std::move(callback));
}

void Application::SetFocused(bool focused) {
    if (std::exchange(state.focused, focused) != focused) state.onFocus.Raise(focused);
}

void Application::SetPaused(bool paused) {
    if (std::exchange(state.paused, paused) == paused) return;
    state.onPause.Raise(paused);
    Prefs::Commit();
}

void Application::BeginStep() {
    // The list is swapped for an empty one before the loop, so a callback that queues another adds
    // it to the step after.
    for (const Action& callback : std::exchange(state.dueNextStep, {})) Guarded("A delayed callback", callback);
}
