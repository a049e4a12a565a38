#pragma once

#include "engine/Core.h"
#include "engine/ui/input/PointerHandlers.h"

class MoneyParticlePart;
class WidgetCustomerRating;

/// A rating emoji. A finger that passes over it turns it into money.
class FinishEmojiPart : public Component, public EnterHandler {
public:
    void OnPointerEnter(const PointerEvent&) override { OnClickEmoji(); }
    void OnClickEmoji();
    /// Bursts without paying, unless it has been caught.
    void Kill();
    /// Sends `count` coins to the award and destroys the emoji; `onComplete` runs when the last one lands. Works once.
    void StartSpawnMoneyProcess(Ref<Node> spawnPoint, int count, Action onComplete);

    bool IsEntered() const { return isEntered; }

    /// Its particle system's duration is a coin's whole life.
    Prefab<MoneyParticlePart> moneyPrefab;
    /// Seconds that a coin lingers before it flies.
    float _delayParticleMove = 1;
    Ref<Node> emojiIcon;
    Prefab<> burstPrefab;

private:
    WidgetCustomerRating& Rating() const;
    void Burst();
    Task SpawnMoney(Ref<Node> spawnPoint, int count, Action onComplete);
    static void OnMoneyInRewardPositionHandle(int money);

    Ref<Node> _targetPosition;
    bool _isSpawnMoneyProcess = false;
    bool isEntered = false;
};
