/*
 * Measures from construction to destruction and writes one line at the chosen log level. The
 * object needs a name: an unnamed temporary would be destroyed, and would log, at the end of its
 * own statement.
 */
#pragma once

#include <chrono>

#include "engine/Core.h"

/// Logs how long its scope took.
class DebugTime {
public:
    enum class TypeMessage { Message, Error, Waring };

    explicit DebugTime(std::string message, TypeMessage type = TypeMessage::Message)
        : message(std::move(message)), type(type) {}
    // A copy would log the same scope a second time when destroyed.
    DebugTime(const DebugTime&) = delete;
    DebugTime& operator=(const DebugTime&) = delete;

    ~DebugTime() {
        // A steady clock, so a change of the system time can't distort the result.
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        const std::string line = fmt::format("{}: {} s", message, elapsed.count());
        switch (type) {
            case TypeMessage::Message: Log::Info("{}", line); break;
            case TypeMessage::Error: Log::Error("{}", line); break;
            case TypeMessage::Waring: Log::Warning("{}", line); break;
        }
    }

private:
    std::string message;
    TypeMessage type;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};
