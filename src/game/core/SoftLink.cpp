/*
 * Loads a template on first use into a state that all copies of a link share. A list of the states
 * holding a template lets UnloadAll release them together.
 */
#include "game/core/SoftLink.h"

#include "engine/platform/Application.h"
#include "game/core/data/DataReader.h"

SoftLink::SoftLink(std::string path) : path(std::move(path)), state(std::make_shared<State>()) {}

std::vector<std::shared_ptr<SoftLink::State>>& SoftLink::AllLinks() {
    static auto& allLinks = RunStatic<std::vector<std::shared_ptr<State>>>();
    return allLinks;
}

Node* SoftLink::LoadRoot() const {
    if (!state->root) {
        state->root = Resources::Load<Node>(path);
        // A failed load is not listed, and is tried again at the next call.
        if (state->root) AllLinks().push_back(state);
    }
    return state->root.get();
}

void SoftLink::Request(std::function<void(Node*)> onLoaded) const {
    if (state->isRequested) return;
    if (state->root) return onLoaded(state->root.get());
    state->isRequested = true;
    // The captured copy keeps the state alive if the original link goes away.
    Application::RunNextStep([link = *this, onLoaded] {
        // Cleared before the callback, so that it can make a request of its own.
        link.state->isRequested = false;
        onLoaded(link.LoadRoot());
    });
}

Task SoftLink::WaitLoad() const {
    return WaitFor(state);
}

// Takes the pointer by value, as the wait may outlast the link.
Task SoftLink::WaitFor(std::shared_ptr<State> state) {
    co_await Until([state] { return state->root != nullptr; });
    co_await NextFrame();
}

void SoftLink::Unload() const {
    state->root.reset();
    std::erase(AllLinks(), state);
}

void SoftLink::UnloadAll() {
    // The links must let go first, or their templates would still count as used.
    for (const auto& link : std::exchange(AllLinks(), {})) link->root.reset();
    Resources::UnloadUnused();
}

void ReadValue(const DataReader& data, SoftLink& link) {
    link = data.Text();
    if (!link.IsEmpty() && !Resources::Exists(link.Path())) {
        data.Fail(fmt::format("there is no template \"{}\"", link.Path()));
    }
}
