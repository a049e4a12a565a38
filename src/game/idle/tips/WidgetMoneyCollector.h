#pragma once

#include "game/core/screens/IScreenElement.h"
#include "game/idle/common/IconFlight.h"

/// Credits money or crystals at once, and shows them flying into the wallet. The icons go under its first child.
class WidgetMoneyCollector : public Component, public IScreenElement {
public:
    void Show(bool) override { Self().SetActive(true); }
    void Hide(bool) override { Self().SetActive(false); }

    /// `walletCount` icons fly between two points of the canvas; the label starts to count after `walletUpdateDelay`.
    void CollectMoney(Vec3 moneySpawnPos, Vec3 moneyTargetPos, int moneyCount, int walletCount,
                      float walletUpdateDelay);
    void CollectCrystals(Vec3 moneySpawnPos, Vec3 moneyTargetPos, int moneyCount, int walletCount,
                         float walletUpdateDelay);

    Prefab<MoneyParticlePart> _moneyParticlesPrefab;
    Prefab<MoneyParticlePart> _crystalsParticlesPrefab;

private:
    /// These save the gain at once, and count the wallet's label up through it.
    static Tween UpdateMoneyWidgetField(int moneyCount, float duration, float delay);
    static Tween UpdateCrystalsWidgetField(int moneyCount, float duration, float delay);
    Task Deliver(IconFlight flight, Tween countUp);
};
