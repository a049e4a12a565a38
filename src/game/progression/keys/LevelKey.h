#pragma once

#include "engine/Core.h"
#include "engine/physics/ContactListeners.h"

class Animator;
class KeyCollector;

/// A key to pick up in a mini-game. In a level that has no key it removes itself.
class LevelKey : public Component, public TriggerListener {
public:
    /// Something solid takes it; another pick-up floating beside it does not.
    void OnTriggerEnter(Collider& other) override;
    /// It can no longer be picked up.
    void Deactivate();
    void Hide();

    /// The visible model.
    Ref<Node> _centerKey;
    Prefab<> _pickUpEffectPrefab;
    /// The picture that pops up; it needs a canvas group.
    Prefab<> _keySpritePrefab;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDetectCollision();
    void CreateDetectInfo();

    Ref<Collider> _collider;
    Ref<Animator> _animator;
    bool _collected = false;
    Ref<KeyCollector> _keyCollector;
};
