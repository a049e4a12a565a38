#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The shipped files of `data/`, found from the running program in a build tree or an installed prefix.
namespace DataFiles {

/// The full path of a file named relative to `data/`.
std::string Path(std::string_view name);
bool Exists(std::string_view name);
/// The whole file. Throws when it cannot be read.
std::string Read(std::string_view name);
/// The files below a folder that end in `extension` (".json"), relative to `data/` and sorted; none if it is missing.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace DataFiles
