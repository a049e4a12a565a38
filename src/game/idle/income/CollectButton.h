#pragma once

#include "game/core/controls/CustomButton.h"

class UiText;

/// A pulsing button that offers an amount of money.
class CollectButton : public CustomButton {
public:
    void SetMoneyCount(float count);
    void Show();
    void Hide();

    /// False while the money is on its way.
    bool IsInteractible() const { return _isInteractible; }
    void SetIsInteractible(bool interactible) { _isInteractible = interactible; }

    Ref<UiText> moneyCount;

protected:
    void OnActivated() override;

private:
    bool _isInteractible = true;
    TaskHandle pulse;
    Tween shrinking;
};
