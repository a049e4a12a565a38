#pragma once

#include <functional>

#include "app/Options.h"

/// What the game and the driver share of `main`.
struct Program {
    const char* name;
    const char* description;
    bool takesClock = false;  ///< Whether it has the option `--now`.

    /// Reads the command line, calls `run` and answers the exit code. A bad option, or anything thrown, is one line on
    /// standard error.
    int Main(int argc, char** argv, const std::function<void(const Options&)>& run) const;
};
