#pragma once

#include <functional>
#include <memory>

#include "engine/flow/Task.h"
#include "engine/scene/AnyNode.h"

/// A piece of behaviour or data on a node. `Instantiate` copies it with its copy constructor, which points `Ref`
/// fields into the copy; tasks, tweens and subscriptions stay with the original.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& original) : Object(original), enabled(original.enabled), copier(original.copier) {}
    Component& operator=(const Component&) = delete;

    /// The node that carries this component. Not available in a constructor: use `OnCreate`.
    Node& Self() const { return *node; }

    /// The component's own switch. A disabled component gets no updates, but its tasks go on.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Enabled and on an active node: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running; }
    /// Destroys this component alone, at the end of the step.
    void Remove();

    /// Runs a task to its first wait, and on from there each step until the node is switched off or destroyed.
    /// On an inactive node it does nothing.
    TaskHandle StartTask(Task task);
    void StopTasks();
    /// Calls back after `seconds` of game time, as a task.
    TaskHandle After(float seconds, std::function<void()> callback);

protected:
    /// Inside `Node::Add`, in templates too, before the fields are filled; not for a copy.
    virtual void OnAdded() {}
    /// When the node has been given a parent by `SetParent` or `Instantiate`, in templates too.
    virtual void OnParentChanged(bool /*keptWorldPose*/) {}
    /// Once, inside the call that first makes the node active, whether the component is enabled or not.
    virtual void OnCreate() {}
    /// Inside the call that sets it running.
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    /// Inside the call that stops it running; also before destruction, scene unloading and quitting.
    virtual void OnDisable() {}
    /// Only for a component that had `OnCreate`. The rest of the tree that goes with it is still there.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend struct NodeLife;
    friend struct ComponentLoop;

    // Override these freely. They are private because these bodies take the component off that pass's list, so an
    // override must not call them.

    /// Before each physics step; none is taken while game time stands still.
    virtual void OnPhysicsStep() { idlePasses |= PhysicsPass; }
    virtual void OnUpdate() { idlePasses |= UpdatePass; }
    /// After tasks, tweens and animation.
    virtual void OnLateUpdate() { idlePasses |= LatePass; }

    enum Pass : uint8_t { PhysicsPass = 1, UpdatePass = 2, LatePass = 4, StartPass = 8 };
    using Copier = std::unique_ptr<Component> (*)(const Component&);

    template <class T>
    static std::unique_ptr<Component> CopyAs(const Component& original) {
        if constexpr (std::is_copy_constructible_v<T>) {
            return std::make_unique<T>(static_cast<const T&>(original));
        } else {
            return nullptr;
        }
    }

    /// Runs whichever callbacks a change of the node's activity or of the switch calls for.
    void Refresh();
    void Call(const char* what, void (Component::*callback)());

    Node* node = nullptr;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool destroyed = false;
    bool hostsTasks = false;
    uint8_t idlePasses = 0;
    uint8_t listedPasses = 0;
    Copier copier = nullptr;
};
