#pragma once

#include <exception>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"

/// Runs one of the game's callbacks. What it throws is logged as an error, and the game goes on.
void Guarded(const char* what, auto&& callback, const std::type_info* source = nullptr) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Error("{}{}{}: {}", source ? TypeName(*source) : "", source ? " " : "", what, error.what());
    }
}
