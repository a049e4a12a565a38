/*
 * Spawns a cook for each configured way, at a random point of the path and facing along it, then
 * launches it from there.
 */
#include "game/customers/cooks/CookerWays.h"

#include "engine/animation/ScenePath.h"

void CookerWays::InstantiateCookers() {
    _activeCookers.clear();
    const float lastPrefab = cookPrefabs.size() - 1.0f;
    for (const CookerWay& way : _cookerWays) {
        // With three prefabs the fourth cook gets PingPong(3, 2) = 1. A single prefab would make
        // the length 0, so index 0 is used directly.
        const int index = lastPrefab > 0 ? Math::RoundToInt(Math::PingPong(_activeCookers.size(), lastPrefab)) : 0;
        const float start = Random().Range(0, way.path->Length());
        PersonCook& cook = Instantiate(cookPrefabs.at(index), Self());
        cook.Self().SetPosition(way.path->PointAt(start, EndOfPathInstruction::Loop));
        cook.Self().SetRotation(Quat::LookRotation(way.path->DirectionAt(start)));
        cook.Launch(*way.path, start, way.cookOnExit, way.cookOnStart);
        _activeCookers.push_back(cook);
    }
}
