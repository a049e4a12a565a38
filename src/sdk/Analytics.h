#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace MoxKit {

using Argument = std::variant<bool, int, std::string, std::map<std::string, std::string>>;

/// Adds one call to the analytics file.
void Record(const char* event, const std::vector<Argument>& arguments = {});

}  // namespace MoxKit
