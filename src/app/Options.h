#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/platform/FileLocations.h"

/// How one run of the game is set up.
struct Options {
    std::filesystem::path home;    ///< Holds all four files; empty for the user's folders.
    std::filesystem::path config;  ///< Empty for the usual `config.json`.
    std::optional<uint64_t> seed;
    int width = 540;
    int height = 960;
    std::optional<double> now;  ///< Unix time at which a clock that advances with the steps starts.
    bool echoLog = false;       ///< Warnings and errors also go to standard error.

    FileLocations Files() const;
};
