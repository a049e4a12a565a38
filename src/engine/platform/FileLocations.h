#pragma once

#include <filesystem>

/// Where the player's four files are.
struct FileLocations {
    std::filesystem::path save;
    std::filesystem::path analytics;
    std::filesystem::path log;
    std::filesystem::path config;

    /// All four in one folder.
    static FileLocations InFolder(const std::filesystem::path& folder);
    /// In the user's data, state and configuration folders. Throws `StartupError` without a home.
    static FileLocations ForUser();

    /// Makes the folders that are written to. Throws `StartupError` when the save can have none.
    void CreateFolders() const;
};
