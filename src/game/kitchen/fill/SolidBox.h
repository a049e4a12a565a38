#pragma once

#include "game/kitchen/fill/Filler.h"

/// A box of coins whose floor sinks as it empties.
class SolidBox : public Filler {
public:
    /// Lasts for one step, after which `amount` holds again.
    void SetFillAmount(float fill) override;
    void SetShakingAmount(float /*shaking*/) override {}
    /// Drops in a coin now and then, until stopped. These coins are never cleared away.
    void GenerateCoins();
    void StopGenerate() { generating.Stop(); }

    /// Coins below this are gone.
    Ref<Node> bottom;
    /// The floor; it starts at the full level.
    Ref<Node> coinsCollider;
    std::vector<Ref<Node>> coins;
    Prefab<> coinPrefab;
    /// Where new coins appear.
    Ref<Node> parent;
    float amount = 1;

private:
    void OnStart() override { coninsColliderStartPosY = coinsCollider->Position().y; }
    void OnUpdate() override { SetFillAmount(amount); }
    Task Monetka();

    float coninsColliderStartPosY = 0;
    TaskHandle generating;
};
