/*
 * Settles where a run keeps its files; a given configuration path replaces the one from either
 * choice of folder.
 */
#include "app/Options.h"

FileLocations Options::Files() const {
    FileLocations files = home.empty() ? FileLocations::ForUser() : FileLocations::InFolder(home);
    if (!config.empty()) files.config = config;
    return files;
}
