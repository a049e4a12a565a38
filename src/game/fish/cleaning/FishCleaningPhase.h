#pragma once

#include "engine/ui/Sprite.h"
#include "game/core/order/IOrder.h"

class Camera;
class PhaseProgressBar;

namespace FishCleaning {
class Cleaner;
}

namespace Inventory {
class Item;
}

/// Marks the cleaning phase's template, and has no behaviour.
class FishCleaningOrder : public Component {};

/// Scraping the scales off a fish and cutting its fillets. It cannot be done badly.
class FishCleaningPhase : public Component, public IOrder {
public:
    bool IsAccount() const override { return true; }
    OrderPhaseType PhaseType() const override { return OrderPhaseType::FishCleaning; }
    int GetResult() override { return 100; }

    /// Null gives the default fish.
    void SetFish(const Node* fishPrefab);
    /// Null gives the player's knife.
    void SetKnife(const Node* knifePrefab);
    void Launch(bool skipCut);
    /// What the player must own for the phase to be played.
    const Inventory::Item* MechanicItem() const { return mechanicItem; }

    const Inventory::Item* mechanicItem = nullptr;
    Ref<Camera> camera;
    Ref<FishCleaning::Cleaner> _cleaner;
    SpritePtr tutorialSprite;
    Prefab<> defaultFishPrefab;
    /// For a player who owns no knife.
    Prefab<> defaultKnifePrefab;
    Prefab<PhaseProgressBar> _phaseProgressBarPrefab;
    /// Seconds without a touch after which the tip comes back.
    float _delayBetweenTutorials = 4;

private:
    void OnUpdate() override;
    void ShowTip();
    void StopTip();
    void OnComplete();
    Task CutFish();

    bool _skipCut = false;
    /// When the pointer was last held.
    double _lastTimeTutorial = 0;
    bool _isTutorialActive = false;
    bool _isInFocus = false;
};
