/*
 * Finds the data folder once, from the place of the running program and not the working directory,
 * and resolves all names against it. Names must be relative, because joining an absolute path
 * would replace the root.
 */
#include "engine/base/DataFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

fs::path FindRoot() {
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    // Tried in order, relative to the program's own folder; the first that exists wins.
    for (const char* place : {"../share/itamae", "../data", "../../data"}) {
        if (fs::is_directory(folder / place)) return fs::canonical(folder / place);
    }
    throw std::runtime_error("The game's data folder was not found near " + folder.string());
}

const fs::path& Root() {
    // If the search throws, the static stays unset and the next call searches again.
    static const fs::path root = FindRoot();
    return root;
}

}  // namespace

std::string DataFiles::Path(std::string_view name) {
    return Root() / name;
}

bool DataFiles::Exists(std::string_view name) {
    return fs::exists(Root() / name);
}

std::string DataFiles::Read(std::string_view name) {
    std::ifstream file(Root() / name, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read " + Path(name));
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> DataFiles::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> names;
    // Iterating a missing folder would throw.
    if (!Exists(folder)) return names;
    for (const auto& entry : fs::recursive_directory_iterator(Root() / folder)) {
        if (entry.path().extension() == extension) names.push_back(entry.path().lexically_relative(Root()));
    }
    // Directory order is unspecified; sorting makes it repeatable.
    std::ranges::sort(names);
    return names;
}
