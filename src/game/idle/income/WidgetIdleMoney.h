#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"

class RectTransform;
class UiImage;
class UiText;

/// The room's level and income.
class WidgetIdleMoney : public Component, public IScreenElement {
public:
    void Show(bool immediately) override;
    void Hide(bool) override { Self().SetActive(false); }

    void ActivateProgressPanel();
    /// The panel in use.
    Node& FocusItem() const;
    Node& FocusItemParent() const { return *_focusItem->Parent(); }
    void SetMoneyPerSecondCount(int count);
    /// 0 stands for a level just completed: the bar fills up and then starts again.
    void SetFillAmount(float amount);
    void UpdateLevelDisplay();

    Ref<Node> _focusItem;
    /// Shown in its place when there is no idle income.
    Ref<Node> _noOrderFocusItem;
    Ref<UiText> level;
    Ref<UiText> _noOrderRewardLevel;
    Ref<UiImage> fillImage;
    /// Follows the end of the income's figure.
    Ref<RectTransform> moneyIcon;
    Ref<UiText> MPSCount;
};
