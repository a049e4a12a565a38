/*
 * Formats log lines with the local time and level, appends them to the bounded file through a log
 * sink, and optionally echoes warnings and errors.
 */
#include "engine/platform/LogFile.h"

#include <fmt/chrono.h>

#include <iostream>

#include "engine/base/Log.h"

namespace {

constexpr size_t MostLogBytes = 2 << 20;

const char* LevelName(Log::Level level) {
    if (level == Log::Level::Error) return "error";
    return level == Log::Level::Warning ? "warning" : "info";
}

}  // namespace

LogFile::LogFile(const std::filesystem::path& path, bool echo) : file(path, MostLogBytes) {
    sinkNumber = Log::AddSink([this, echo](Log::Level level, std::string_view line) {
        file.AppendLine(fmt::format("[{:%F %T}] [{}] {}", fmt::localtime(std::time(nullptr)), LevelName(level), line));
        if (echo && level != Log::Level::Info) std::cerr << LevelName(level) << ": " << line << '\n';
    });
}

LogFile::~LogFile() {
    // The sink holds `this`, so it must be gone before `file` is destroyed.
    Log::RemoveSink(sinkNumber);
}
