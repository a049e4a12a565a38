#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

/// Content by resource path ("Customers/Mika"): registered at start-up, built on first use, released when long unused.
namespace Resources {

/// `build` fills a root that is named after the last word of the path. Throws when the path is taken.
void RegisterTemplate(const std::string& path, std::function<void(Node& root)> build);
bool Exists(const std::string& path);
/// Throws when there is no such template. The game may read it, change it and `Instantiate` it.
Node& Template(const std::string& path);
/// Builds a template in a later step, so that the one that asks stays short.
Task LoadAsync(std::string path);
/// A template for a short look. It, and all that is built for it, is on loan until someone asks for it in another way.
/// Throws when there is no such template.
std::shared_ptr<const Node> Borrow(const std::string& path);
/// Releases at once whatever is on loan and no longer held.
void ReleaseBorrowed();
/// Never releases this template: for one whose changes must last.
void Pin(const std::string& path);
/// The registered paths that begin with `prefix`, sorted.
std::vector<std::string> Paths(const std::string& prefix);
/// Releases the templates, and the assets that nothing holds, that have not been asked for in the last few calls, and
/// gives freed memory back to the system.
void UnloadUnused();

namespace Untyped {
using Factory = std::function<std::shared_ptr<void>()>;
void Register(const std::string& path, const std::type_info& type, Factory make);
std::shared_ptr<void> Load(const std::string& path, const std::type_info& type);
std::shared_ptr<void> Shared(const std::string& key, const std::type_info& type, const Factory& make);
}  // namespace Untyped

/// Registers any other kind of asset. `make` answers a `shared_ptr` to a `T`.
template <class T>
void Register(const std::string& path, std::function<std::shared_ptr<T>()> make) {
    Untyped::Register(path, typeid(T), std::move(make));
}

/// Null when no asset was registered there as a `T`.
template <class T>
std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(Untyped::Load(path, typeid(T)));
}

/// The one asset under `key`, made by `make` if it is not there: for meshes, textures, materials and clips.
template <class Make>
auto Shared(const std::string& key, Make&& make) {
    using T = typename decltype(make())::element_type;
    const auto untyped = [&] { return std::const_pointer_cast<std::remove_const_t<T>>(make()); };
    return std::static_pointer_cast<T>(Untyped::Shared(key, typeid(T), untyped));
}

}  // namespace Resources
