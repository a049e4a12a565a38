#pragma once

#include "game/kitchen/food/FoodPhase.h"

class DecorateProgressBar;

namespace Inventory {
class DrapedFood;
class Grater;
}  // namespace Inventory

/// Grating a topping over the finished dish.
class RubbingPhase : public FoodPhase {
public:
    using Foods = std::vector<Inventory::DrapedFood*>;
    /// Where the bar's green part ends.
    static constexpr float FullGreen = 2.f / 3;

    /// Null keeps the phase's own.
    void SetGrater(Inventory::Grater* item);
    /// What is not given is picked at random among the foods that suit the grater.
    void SetFood(const Foods& drapedFood, Inventory::DrapedFood* rewardDrapedFood);
    void Launch(Action onComplete);
    /// Once the advert has been watched, any amount fills the whole bar.
    void AddRubbingAmount(float amount);

    /// The name of the grater item that is used when the level gives none.
    std::string defaultGrater;
    float _delayBetweenTutorials = 4;

private:
    void OnUpdate() override;
    void OnFoodPicked() override;
    Task Finish() override;
    void ShowTip();
    void StopTip();

    Inventory::Grater* graterPrefab = nullptr;
    Ref<DecorateProgressBar> decorateProgressBar;
    float rubbingAmount = 0;
    float rubbingRewardAmount = FullGreen;
    bool _isInFocus = false;
    double _lastTimeTutorial = 0;
    bool _isChoosedDecoration = false;
    bool _isTutorialActive = false;
};
