#pragma once

#include <string>

#include "engine/base/Json.h"

class Driver;

/// Carries out one line of the driver's protocol. The answer always has "ok", and "error" when that is false.
Json Execute(Driver& driver, const std::string& line);
