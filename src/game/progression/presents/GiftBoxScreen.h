#pragma once

#include "engine/math/Curve.h"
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
    /// Each puts the closed box and the item on the stage, if the present is of its sort. A knife's animator waits
    /// until the box opens; all other kinds count as mechanics here.
    void KnifePresent();
    void MechanicPresent();
    /// For developers: takes `testItem` from the player and presents it.
    void TestItem();

    Ref<AdsMediator> adsMediator;
    Ref<CustomButton> openPresentButton;
    /// May be empty.
    Ref<CustomButton> noThxButton;
    Curve _animationSpeedCurve;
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
    void PlayFlourish();

    bool isRewardAvailable = false;
    LevelData* currentLevelData = nullptr;
};
