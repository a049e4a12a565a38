#pragma once

#include "engine/platform/BoundedFile.h"

/// Copies the log to a file of bounded size for as long as it lives.
class LogFile {
public:
    /// With `echo`, warnings and errors also go to standard error.
    LogFile(const std::filesystem::path& path, bool echo);
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

private:
    BoundedFile file;
    int sinkNumber;
};
