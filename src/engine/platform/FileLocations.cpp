/*
 * Works out the paths of the player's files, either in one given folder or spread over the user's
 * XDG folders, and creates the folders for the save and the log. Building the paths touches no
 * disk, so the folders must be created before the first write.
 */
#include "engine/platform/FileLocations.h"

#include "engine/platform/StartupError.h"

#include <fmt/format.h>

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

fs::path UserFolder(const char* variable, const char* belowHome) {
    // The XDG rules say that a relative path is to be ignored.
    if (const char* folder = std::getenv(variable); folder && fs::path(folder).is_absolute()) {
        return fs::path(folder) / "itamae";
    }
    // An unset or relative variable falls through to here. With HOME as /home/u, the data folder
    // becomes /home/u/.local/share/itamae.
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / belowHome / "itamae";
    }
    throw StartupError(fmt::format("neither {} nor HOME is set; use --home DIR", variable));
}

FileLocations InFolders(const fs::path& data, const fs::path& state, const fs::path& config) {
    // The analytics file shares the log's folder, so creating the log's parent serves both.
    return {data / "save.db", state / "analytics.jsonl", state / "game.log", config / "config.json"};
}

}  // namespace

FileLocations FileLocations::InFolder(const fs::path& folder) {
    return InFolders(folder, folder, folder);
}

FileLocations FileLocations::ForUser() {
    return InFolders(UserFolder("XDG_DATA_HOME", ".local/share"), UserFolder("XDG_STATE_HOME", ".local/state"),
                     UserFolder("XDG_CONFIG_HOME", ".config"));
}

void FileLocations::CreateFolders() const {
    std::error_code error;
    fs::create_directories(log.parent_path(), error);  // The game can be played without a log.
    // This call overwrites the error of the one before, so only a failure for the save's folder
    // reaches the check below.
    fs::create_directories(save.parent_path(), error);
    if (error) {
        throw StartupError(fmt::format("cannot create {}: {}", save.parent_path().string(), error.message()));
    }
}
