/*
 * Keeps the registered scenes and at most one request to change between them. `Load` only files
 * the request; `Step` builds the tree apart from the running scene and, once activation is
 * allowed, swaps it in through `NodeLife`.
 */
#include "engine/scene/Scenes.h"

#include <stdexcept>

#include "engine/base/Guarded.h"
#include "engine/scene/NodeLife.h"

namespace Scenes {
namespace {

constexpr float BuiltProgress = 0.9f;

struct Scene {
    std::string name;
    std::function<void(Node&)> build;
};

struct Request {
    Scene scene;
    std::shared_ptr<Loading> loading;
    // Null until `Step` builds it, which is how `Step` tells the two stages apart.
    std::unique_ptr<Node> tree;
};

struct State {
    std::vector<Scene> scenes;
    std::string activeName;
    std::optional<Request> request;
    Event<> unloaded, loaded;
};

State& TheState() {
    static State& state = RunStatic<State>();
    return state;
}

// The old scene ends before `unloaded` is raised. Name and progress are set before the new tree
// goes live, so its first callbacks already read the new values.
void Activate(Request request) {
    NodeLife::ReplaceScene(nullptr);
    TheState().unloaded.Raise();
    TheState().activeName = request.scene.name;
    request.loading->progress = 1;
    NodeLife::ReplaceScene(std::move(request.tree));
    TheState().loaded.Raise();
}

}  // namespace

void Register(const std::string& name, std::function<void(Node&)> build) {
    TheState().scenes.push_back({name, std::move(build)});
}

std::shared_ptr<Loading> Load(int index) {
    State& state = TheState();
    // Replaces a request still waiting, whose `Loading` then stays where it was. A bad index
    // throws before that.
    state.request = Request{state.scenes.at(index), std::make_shared<Loading>()};
    return state.request->loading;
}

std::shared_ptr<Loading> Load(const std::string& name) {
    const std::vector<Scene>& scenes = TheState().scenes;
    const auto found = std::ranges::find(scenes, name, &Scene::name);
    if (found == scenes.end()) throw std::runtime_error("There is no scene \"" + name + "\"");
    return Load(int(found - scenes.begin()));
}

void Reload() {
    Load(ActiveName());
}

const std::string& ActiveName() {
    return TheState().activeName;
}

Event<>& OnUnloaded() {
    return TheState().unloaded;
}

Event<>& OnLoaded() {
    return TheState().loaded;
}

std::array<Node*, 2> Roots() {
    return {&NodeLife::SceneRoot(), &NodeLife::KeptRoot()};
}

void Step() {
    std::optional<Request>& request = TheState().request;
    if (!request) return;
    if (!request->tree) {
        request->tree = Node::CreateTemplate(request->scene.name);
        Guarded("Building a scene", [&] { request->scene.build(*request->tree); });
        request->loading->progress = BuiltProgress;
    }
    // Checked in the building step as well, so a scene can be built and activated in one step.
    if (!request->loading->allowActivation) return;
    // The request is taken out first, so a `Load` from a callback of the new scene files a fresh
    // one that survives.
    Guarded("Activating a scene", [&] { Activate(*std::exchange(request, std::nullopt)); });
}

}  // namespace Scenes
