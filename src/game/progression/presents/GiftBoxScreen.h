#pragma once

#include "game/progression/presents/PresentScreen.h"
#include "game/screens/ads/AdsMediator.h"

class LevelData;

/// Unwraps the chest's present from a gift box. What follows is up to the subclass.
class GiftBoxScreen : public PresentScreen {
public:
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    /// Opens the box.
    void GetPresent();
    /// Declines the present.
    void SkipPresent();
    void OnAdsMediatorResult(AdsMediator::ResultMediator result);
    /// For developers: takes `testItem` from the player and presents it.
    void TestItem();

    Ref<AdsMediator> adsMediator;
    Ref<CustomButton> openPresentButton;
    /// May be empty.
    Ref<CustomButton> noThxButton;
    Inventory::Item* testItem = nullptr;

protected:
    virtual void OnTaken() = 0;
    virtual void OnSkipped() = 0;

private:
    void OnStart() override;
    const Inventory::Item& ShownItem() const override;
    bool IsPresentType(Inventory::Item::ShowPresentType type) const { return ShownItem().showPresentType == type; }
    bool MayBeDeclined() const;

    Task Showing();
    Task Opening();
    Task Taking() override;
    Task Skipping();
    /// Puts the closed box and the item on the stage. A knife's animator waits until the box opens.
    void StagePresent();
    void PlayFlourish();

    LevelData* currentLevelData = nullptr;
};
