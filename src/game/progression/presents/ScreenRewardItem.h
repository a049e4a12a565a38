#pragma once

#include "game/progression/presents/PresentScreen.h"
#include "game/screens/ads/AdsMediator.h"

/// Offers the level's reward item for an advert, as a step of the end of an order.
class ScreenRewardItem : public PresentScreen {
public:
    /// In a level without a reward item it ends its step at once.
    void Show(bool immediately) override;
    void OnLoadReward(AdsMediator::ResultMediator result);
    void OnRewardWatchedHandler();
    void DismissPresent();

    Action OnFinishedScreen;
    Ref<CustomButton> rewardButton;
    Ref<CustomButton> dismissButton;
    /// Shows what the chest camera films.
    Ref<UiImage> rawImage;
    Ref<AdsMediator> adsMediator;

private:
    void OnStart() override;
    const Inventory::Item& ShownItem() const override { return *item; }
    Task Showing();
    Task Taking() override;
    void StartFilming();
    void PresentInstantiate();
    void Finish();

    const Inventory::Item* item = nullptr;
};
