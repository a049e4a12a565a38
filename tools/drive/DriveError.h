#pragma once

#include <fmt/core.h>

#include <stdexcept>

/// Why a command failed: it becomes the "error" of the answer.
class DriveError : public std::runtime_error {
public:
    template <class... Args>
    explicit DriveError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};
