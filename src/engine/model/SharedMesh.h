#pragma once

#include <string>
#include <type_traits>

#include "engine/model/Shape.h"
#include "engine/render/Mesh.h"

/// A mesh that is built once, off the main thread, and shared by all who ask for the same key.
/// The builder runs later, so it must be a pure function that captures by value.
MeshPtr SharedMesh(const std::string& key, std::function<Shape()> builder);

/// The same, keyed by the builder itself: a function, or a lambda together with the plain values it captures.
template <class Builder>
MeshPtr SharedMesh(Builder builder) {
    static_assert(std::is_trivially_copyable_v<Builder>, "Capture only plain values, or pass a key as well");
    static char typeTag = 0;
    std::string key = std::to_string(reinterpret_cast<uintptr_t>(&typeTag));
    if constexpr (!std::is_empty_v<Builder>) key.append(reinterpret_cast<const char*>(&builder), sizeof builder);
    return SharedMesh(key, builder);
}
