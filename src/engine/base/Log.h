#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The developer log. Any error fails a test, so an error is something that a sound game never does.
namespace Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

/// Hands a line to every sink; with no sink, warnings and errors go to standard error. Safe on any thread.
void Write(Level level, std::string_view line);

/// Adds a receiver of all lines and answers the number with which to remove it. A sink must not log.
int AddSink(Sink sink);
void RemoveSink(int number);

/// How many errors were logged since the last `TakeErrors`.
int ErrorCount();
/// The errors logged so far (the first hundred), which are then forgotten.
std::vector<std::string> TakeErrors();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
