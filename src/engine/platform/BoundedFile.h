#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

/// A file of lines that never outgrows its limit: when full, it drops its older half.
class BoundedFile {
public:
    /// Appends to the file, creating it when it is absent.
    BoundedFile(std::filesystem::path path, std::size_t maxBytes);

    /// The line reaches the system before this returns. False when it could not be written.
    bool AppendLine(std::string_view line);

private:
    void DropOlderHalf();

    std::filesystem::path path;
    std::size_t maxBytes;
    std::size_t bytes = 0;
    std::ofstream stream;
};
