#pragma once

#include <vector>

#include "game/core/level/ABVersion.h"

class LevelData;

/// A day: some levels in play order. After the last day, play cycles through all but the first.
class Location {
public:
    /// Maps the global level counter to a location and a level in it, all counted from 1. With
    /// `isFakeLocationNumber`, `locNum` is the number of days entered so far, which keeps growing past the wrap.
    static void TranslateCurrentLevelNumber(int curlevelNumber, int& locNum, int& levelNum,
                                            bool isFakeLocationNumber = false);
    static LevelData* FindLevelContainer(int curlevelNumber);
    static const Location* FindLocation(int curlevelNumber);

    ABVersion version = ABVersion::A;
    std::vector<LevelData*> levelContainers;
};
