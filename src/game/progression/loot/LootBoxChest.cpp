/*
 * Times the chest's animations with tasks: the idle after a delay, and on opening a key that grows
 * for 0.3 s, the lid at 1.1 s and the shrinking at 2.3 s, after which the node is switched off.
 */
#include "game/progression/loot/LootBoxChest.h"

#include "engine/animation/Animator.h"
#include "game/core/audio/Sounds.h"
#include "game/progression/loot/LootBoxKey.h"

Task LootBoxChest::DelayedIdle(float delay) {
    co_await Wait(delay);
    _chestAnimator->SetTrigger("idle");
}

Task LootBoxChest::DelayedHiding() {
    Sounds::Play(&Sounds::chestOpen);
    _animationKey = Instantiate(_animationKeyPrefab, _keySpawnPoint);
    Node& body = _animationKey->Body();
    // Read before the scale is set to 0, as the tween's goal.
    const Vec3 fullScale = body.LocalScale();
    Tween::Scale(body.SetLocalScale(0), fullScale, 0.3f);
    co_await Wait(1.1f);
    _chestAnimator->SetTrigger("open");
    co_await Wait(1.2f);
    Hide();
}

void LootBoxChest::Hide() {
    Tween::Scale(this, 0, 0.3f).OnComplete(this, [this] { Self().SetActive(false); });
}
