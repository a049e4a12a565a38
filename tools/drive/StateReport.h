#pragma once

#include "engine/base/Json.h"

/// The answer to `state`.
Json StateReport();
