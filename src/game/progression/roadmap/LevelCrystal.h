#pragma once

#include "engine/Core.h"
#include "engine/physics/ContactListeners.h"

/// A crystal to pick up during a level. Completing a level banks them.
class LevelCrystal : public Component, public TriggerListener {
public:
    /// Something solid takes it; another pick-up floating beside it does not.
    void OnTriggerEnter(Collider& other) override;

    /// Picked up and not yet banked.
    static inline int& crystalsCollectedOnLevel = RunStatic<int>(0);

    /// The picture that pops up; it needs a canvas group.
    Prefab<> crystalSpritePrefab;
    Prefab<> fxPrefab;

private:
    void OnCreate() override;

    bool isCollected = false;
};
