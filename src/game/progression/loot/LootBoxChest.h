#pragma once

#include "engine/Core.h"

class Animator;
class LootBoxKey;

/// The model of a loot box.
class LootBoxChest : public Component {
public:
    /// Starts its idle animation after a delay.
    void Launch(float animationDelay) { StartTask(DelayedIdle(animationDelay)); }
    /// A key turns, the lid opens, and the chest shrinks away.
    void Open() { StartTask(DelayedHiding()); }
    void Hide();

    Prefab<LootBoxKey> _animationKeyPrefab;
    Ref<Node> _keySpawnPoint;
    /// It has the triggers "idle" and "open".
    Ref<Animator> _chestAnimator;

private:
    Task DelayedIdle(float delay);
    Task DelayedHiding();

    Ref<LootBoxKey> _animationKey;
};
