#pragma once

#include <filesystem>

/// A new, empty folder that is removed with everything in it when this object goes.
class TemporaryFolder {
public:
    /// Throws `StartupError` when none can be made.
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};
