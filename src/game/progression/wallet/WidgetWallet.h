#pragma once

#include "engine/Core.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/core/screens/IScreenElement.h"

class UiImage;

/// The money and crystal counters at the top of many screens, and the target of flying coins.
class WidgetWallet : public Component, public IScreenElement {
public:
    /// The saved crystals, and those picked up but not yet banked.
    static int ShownCrystals();

    void Show(bool immediately) override;
    void Hide(bool) override { Self().SetActive(false); }

    void UpdateCounter(bool playSound);
    void UpdateCrystalsCounter(bool playSound);
    /// These two do nothing while the last punch of that icon still plays.
    void MoneyPunch();
    void CrystalPunch();

    Ref<UiText> MoneyConutText() const { return moneyCountText; }
    Ref<RectTransform> MoneyImageTransform() const { return _moneyImageTransform; }
    Ref<UiText> CrystalsCountText() const { return crystalsCountText; }
    Ref<RectTransform> CrystalsImageTransform() const { return _crystalsImageTransform; }

    Ref<UiText> moneyCountText;
    Ref<RectTransform> _moneyImageTransform;
    Ref<UiImage> _moneyImage;
    Ref<UiText> crystalsCountText;
    Ref<RectTransform> _crystalsImageTransform;
    /// Its node is the whole crystal display.
    Ref<UiImage> _crystalsImage;

private:
    void OnCreate() override;
    void RefreshCrystals();
    Tween Punch(Ref<RectTransform> icon);

    Tween tweener;
    Tween crystalsTweener;
};
