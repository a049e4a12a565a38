#pragma once

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/base/Json.h"

namespace MoxKit {

/// Nothing, and an error that names the file and the place, when it is unreadable or malformed.
std::optional<Json> ReadJsonFile(const std::filesystem::path& file);
/// The same for a file that must hold an object.
std::optional<Json> ReadJsonObject(const std::filesystem::path& file);

}  // namespace MoxKit
