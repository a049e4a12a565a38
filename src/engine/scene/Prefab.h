#pragma once

#include "engine/scene/Resources.h"

/// A field that names a template by its resource path, and builds it when it is first used. `T` is `Node` or a
/// component on the template's root. Hold templates by this and not by `Ref`: those long unused are released.
template <class T = Node>
class Prefab {
public:
    Prefab() = default;
    Prefab(std::string path) : path(std::move(path)) {}
    Prefab(const char* path) : path(path) {}

    const std::string& Path() const { return path; }
    /// Whether it names anything.
    explicit operator bool() const { return !path.empty(); }
    /// Throws when there is no such template, or it lacks the component.
    T& operator*() const {
        if constexpr (std::is_same_v<T, Node>) {
            return Resources::Template(path);
        } else {
            return Resources::Template(path).template Require<T>();
        }
    }
    T* operator->() const { return &**this; }
    bool operator==(const Prefab&) const = default;

private:
    std::string path;
};
