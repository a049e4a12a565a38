#pragma once

#include <nlohmann/json_fwd.hpp>

/// A JSON value whose members keep their order. It is only declared here: a source file that uses one includes
/// <nlohmann/json.hpp>, which is slow to compile. The game reads its data through `DataReader` instead.
using Json = nlohmann::ordered_json;
