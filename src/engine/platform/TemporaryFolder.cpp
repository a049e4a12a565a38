/*
 * Makes a uniquely named folder in the system's temporary directory.
 */
#include "engine/platform/TemporaryFolder.h"

#include "engine/platform/StartupError.h"

#include <cstdlib>
#include <string>

TemporaryFolder::TemporaryFolder() {
    std::error_code error;
    std::string pattern = std::filesystem::temp_directory_path(error) / "itamae-XXXXXX";
    if (error || !mkdtemp(pattern.data())) {
        throw StartupError("cannot create a temporary folder");
    }
    // `mkdtemp` has replaced the X's in place, so this is the real name.
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
