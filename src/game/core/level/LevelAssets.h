#pragma once

#include <vector>

class LevelData;

/// The authored levels of `data/levels`, which last for the whole run. A level is named after its file.
namespace LevelAssets {

/// Reads every file, after the items; a faulty one is logged and left out. Call it once in a run.
void Load();
/// Sorted by name.
std::vector<LevelData*> All();

}  // namespace LevelAssets
