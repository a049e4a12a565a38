#pragma once

#include "game/core/Singleton.h"

/// Counts the keys towards a loot box.
class KeyCollector : public Singleton<KeyCollector> {
public:
    void SaveKeysCount() {}

    bool isSystemEnabled = false;
    int currentKeysCount = 0;

protected:
    void Setup() override {}
};
