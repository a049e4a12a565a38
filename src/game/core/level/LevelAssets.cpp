/*
 * Loads each level file into a list that owns the levels, and hands out plain pointers to them in
 * load order.
 */
#include "game/core/level/LevelAssets.h"

#include "engine/base/DataFiles.h"
#include "game/core/level/LevelData.h"

namespace {

constexpr std::string_view Folder = "levels";
constexpr std::string_view Extension = ".json";

auto& levels = RunStatic<std::vector<std::unique_ptr<LevelData>>>();

void LoadLevel(const std::string& file) {
    auto level = std::make_unique<LevelData>();
    const size_t nameStart = Folder.size() + 1;
    // Strips the folder, the slash and the extension: "levels/intro.json" has 17 characters, so 5
    // from position 7 give "intro".
    level->name = file.substr(nameStart, file.size() - nameStart - Extension.size());
    const DataReader data = DataReader::File(file);
    level->Read(data);
    data.RejectUnread();
    // Reached only when nothing above has failed, so a faulty level never enters the list.
    levels.push_back(std::move(level));
}

}  // namespace

void LevelAssets::Load() {
    for (const std::string& file : DataFiles::List(Folder, Extension)) LogDataErrors([&] { LoadLevel(file); });
}

std::vector<LevelData*> LevelAssets::All() {
    std::vector<LevelData*> all;
    for (const auto& level : levels) all.push_back(level.get());
    return all;
}
