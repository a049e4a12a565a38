/*
 * Turns the growing level counter into a day and a level in it, by walking the days and taking off
 * their lengths. Both lookups build on that translation and convert its numbers, counted from 1,
 * back to indices; at throws when there are no locations.
 */
#include "game/core/level/Location.h"

#include "game/core/level/Runtime.h"

void Location::TranslateCurrentLevelNumber(int curlevelNumber, int& locNum, int& levelNum, bool isFakeLocationNumber) {
    const std::vector<Location>& locations = Runtime::Instance().locations;
    locNum = levelNum = 1;
    if (locations.empty()) {
        Log::Error("There is no locations in massive!");
        return;
    }

    const int count = int(locations.size());
    // A single day has no others to cycle through, so it repeats itself.
    const int firstRepeated = count > 1 ? 1 : 0;
    const auto levelsIn = [&](int index) { return int(locations[index].levelContainers.size()); };
    int levelsInCycle = 0;
    for (int index = firstRepeated; index < count; ++index) levelsInCycle += levelsIn(index);

    int remaining = std::max(curlevelNumber, 1) - 1;
    int entered = 1;
    int index = 0;
    while (remaining > 0 && remaining >= levelsIn(index)) {
        if (levelsIn(index) == 0) {
            Log::Error("Empty Location!");
            locNum = index + 1;
            return;
        }
        remaining -= levelsIn(index);
        ++entered;
        if (++index < count) continue;
        // Whole cycles are skipped at once, so that a huge counter costs no more than a small one.
        index = firstRepeated;
        // Each repeated day has proved non-empty by now, so the divisor is above 0. With days of
        // 2, 3 and 4 levels, counter 20 first arrives here with 10 remaining and 4 entered; one
        // cycle of 7 makes that 3 remaining and 6 entered, and the walk ends on level 1 of day 3,
        // the seventh entered.
        entered += remaining / levelsInCycle * (count - firstRepeated);
        remaining %= levelsInCycle;
    }
    locNum = isFakeLocationNumber ? entered : index + 1;
    levelNum = remaining + 1;
}

LevelData* Location::FindLevelContainer(int curlevelNumber) {
    int locNum = 0, levelNum = 0;
    TranslateCurrentLevelNumber(curlevelNumber, locNum, levelNum);
    return Runtime::Instance().locations.at(locNum - 1).levelContainers.at(levelNum - 1);
}

const Location* Location::FindLocation(int curlevelNumber) {
    int locNum = 0, levelNum = 0;
    TranslateCurrentLevelNumber(curlevelNumber, locNum, levelNum);
    return &Runtime::Instance().locations.at(locNum - 1);
}
