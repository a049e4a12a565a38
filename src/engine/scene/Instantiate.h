#pragma once

#include <concepts>

#include "engine/scene/Prefab.h"

/// Copies a tree, template or live, with its name and local pose, under `parent` or to the top of the scene.
/// Handles within the tree point into the copy. `OnCreate` and `OnEnable` have run when it returns; under a parent
/// that belongs to a template nothing runs.
Node& Instantiate(const Node& original, AnyNode parent = nullptr);
/// The same, at a world pose.
Node& Instantiate(const Node& original, Vec3 position, Quat rotation = {}, AnyNode parent = nullptr);

/// Copies the node of a component, and answers the component's twin.
template <std::derived_from<Component> T, class... Placement>
T& Instantiate(const T& original, Placement&&... placement) {
    const auto& siblings = original.Self().Components();
    size_t index = 0;
    while (siblings[index].get() != &original) ++index;
    Node& copy = Instantiate(original.Self(), std::forward<Placement>(placement)...);
    return static_cast<T&>(*copy.Components()[index]);
}

template <class T, class... Placement>
T& Instantiate(const Ref<T>& original, Placement&&... placement) {
    return Instantiate(*original, std::forward<Placement>(placement)...);
}

template <class T, class... Placement>
T& Instantiate(const Prefab<T>& original, Placement&&... placement) {
    return Instantiate(*original, std::forward<Placement>(placement)...);
}
