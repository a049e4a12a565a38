#pragma once

#include "game/customers/cooks/PersonCook.h"

/// Puts one cook on each of its ways when it starts.
class CookerWays : public Component {
public:
    struct CookerWay {
        Ref<ScenePath> path;
        /// Whether the cook works on reaching the path's start, and its end.
        bool cookOnStart = false, cookOnExit = false;
    };

    void InstantiateCookers();

    std::vector<CookerWay> _cookerWays;
    /// Dealt out to the ways forth and back: 0, 1, 2, 1, 0.
    std::vector<Prefab<PersonCook>> cookPrefabs;
    std::vector<Ref<PersonCook>> _activeCookers;

private:
    void OnStart() override { InstantiateCookers(); }
};
