#pragma once

#include "game/core/screens/IScreenElement.h"
#include "game/screens/result/IScreenOrderCompletion.h"

class CustomButton;

/// The order-result element: it holds the three result screens and forwards to the one that the configuration names.
class ScreenOrderCompletion : public Component, public IScreenElement {
public:
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    Ref<Node> MoneyAwardTransform() const { return currentOrderScreen->MoneyAwardTransform(); }
    void BoostedByPlate(float boostValue) { currentOrderScreen->BoostedByPlate(boostValue); }
    void UpdateMoneyAward(int additionalMoney) { currentOrderScreen->UpdateMoneyAward(additionalMoney); }
    void Clear() { currentOrderScreen->Clear(); }
    void ActivatePromo();

    Ref<IScreenOrderCompletion> screenOrderCompletionDefault;
    Ref<IScreenOrderCompletion> screenOrderCompletionVarnel;
    Ref<IScreenOrderCompletion> screenOrderCompletionVarnelGift;
    Ref<CustomButton> _promoButton;

private:
    /// Also hides the other two.
    void SelectOrderScreen();
    void SetupOrdersIcons();

    Ref<IScreenOrderCompletion> currentOrderScreen;
};
