#pragma once

#include "game/kitchen/food/FoodPhase.h"

class PhaseProgressBar;
class SalatDesk;

namespace Inventory {
class SalatFood;
}

/// Chopping foods into the dish.
class SalatPhase : public FoodPhase {
public:
    using Foods = std::vector<Inventory::SalatFood*>;

    /// An empty one keeps the phase's own.
    void SetSalatDesk(const Prefab<>& desk);
    /// What is not given is picked at random.
    void SetFood(const Foods& salatFood, Inventory::SalatFood* rewardSalatFood);
    void Launch(Action onComplete);

    static Foods GetRandomCommonFood();
    static Inventory::SalatFood* GetRandomRewardFood();
    SalatDesk& Desk() const;
    /// Known once the phase is complete.
    int CountSlices() const { return countSlices; }

    Prefab<> salatDeskPrefab;
    Prefab<PhaseProgressBar> _phaseProgressBarPrefab;

private:
    void OnDestroy() override;
    Task Finish() override;
    void UpdateCameraPosition();
    void ShowProgressBar();

    Ref<PhaseProgressBar> _phaseProgressBar;
    int countSlices = 0;
};
