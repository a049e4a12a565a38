#pragma once

#include "engine/flow/Event.h"
#include "engine/scene/Node.h"

/// The scenes, of which one runs. Loading destroys every node that is not kept across loads; statics stay.
namespace Scenes {

/// A scene on its way in.
struct Loading {
    /// 0.9 once it is built and waits for activation, 1 when it runs.
    float progress = 0;
    bool allowActivation = true;
};

/// `build` adds the scene's top nodes as children of `root`. Nothing runs until the scene is whole; then `OnCreate`
/// and `OnEnable` go through it in hierarchy order. A scene's index is its place in the order of registering.
void Register(const std::string& name, std::function<void(Node& root)> build);
/// Loads a scene at the end of the step. Throws when there is none of that name or index.
std::shared_ptr<Loading> Load(const std::string& name);
std::shared_ptr<Loading> Load(int index);
void Reload();
/// "" before the first load.
const std::string& ActiveName();

/// Raised between the end of one scene and the first callback of the next.
Event<>& OnUnloaded();
/// Raised after a scene's `OnCreate` and `OnEnable` callbacks, before its `OnStart`.
Event<>& OnLoaded();

/// The hidden parents of all live nodes: the scene's, then that of the kept nodes.
std::array<Node*, 2> Roots();

/// The first live component of a class or interface, or null. It walks the whole tree, so keep what it finds.
template <class T>
T* Find(Inactive inactive = Inactive::Skip) {
    for (const Node* root : Roots()) {
        if (T* found = root->GetInChildren<T>(inactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<T*> all;
    for (const Node* root : Roots()) {
        for (T* found : root->GetAllInChildren<T>(inactive)) all.push_back(found);
    }
    return all;
}

/// Builds and activates what `Load` asked for. For the engine's step.
void Step();

}  // namespace Scenes
