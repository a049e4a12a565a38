/*
 * Displays the level, progress and income that callers hand in or ask to refresh, on whichever of
 * two panels the remote reward switch selects.
 */
#include "game/idle/income/WidgetIdleMoney.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/idle/progress/IdleProgress.h"
#include "sdk/MoxKit.h"

void WidgetIdleMoney::Show(bool) {
    Self().SetActive(true);
    ActivateProgressPanel();
}

void WidgetIdleMoney::ActivateProgressPanel() {
    for (const Ref<Node>& panel : {_focusItem, _noOrderFocusItem}) panel->SetActive(panel.Get() == &FocusItem());
}

Node& WidgetIdleMoney::FocusItem() const {
    return MoxKit::gameConfig().is_offline_reward_enable == 1 ? *_focusItem : *_noOrderFocusItem;
}

void WidgetIdleMoney::SetMoneyPerSecondCount(int count) {
    constexpr float DigitWidth = 18;
    MPSCount->SetText(std::to_string(count));
    // The icon moves 18 units for each character after the first: "7" leaves it at 0, "125" puts
    // it at 36.
    moneyIcon->SetAnchoredPosition({DigitWidth * float(MPSCount->Text().size() - 1), 0});
}

void WidgetIdleMoney::SetFillAmount(float amount) {
    constexpr float Seconds = 0.5f;
    // An earlier fill still running would write to the same bar.
    Tween::KillAll(fillImage);
    fillImage->TweenFill(amount != 0 ? amount : 1, Seconds).OnComplete(this, [this, amount] {
        fillImage->SetFillAmount(amount);
    });
}

void WidgetIdleMoney::UpdateLevelDisplay() {
    // No upgrades yet reads as level 1.
    const std::string text = std::to_string(IdleProgress::CurrentUpdatesCount() + 1);
    level->SetText(text);
    _noOrderRewardLevel->SetText(text);
}
