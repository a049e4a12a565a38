/*
 * Replaces the decorating-rate bar on each Show and turns its level into the order's result.
 */
#include "game/toppings/pour/WidgetDecoratingRate.h"

#include "game/core/level/Runtime.h"

namespace {

constexpr float OldBarSeconds = 0.4f;
constexpr int FirstLevelResult = 60, FullResult = 100;

}  // namespace

void WidgetDecoratingRate::OnCreate() {
    Runtime::OnCompleteLevel.Subscribe(this, [this] { isShownInThisOrder = false; });
}

void WidgetDecoratingRate::Show(bool immediately) {
    Self().SetActive(true);
    // The old bar lingers for 0.4 s, longer than its 0.2 s shrink.
    Destroy(bar, OldBarSeconds);
    bar = Instantiate(decorateProgressBarPrefab, this);
    bar->Show(immediately);
    isShownInThisOrder = true;
}

void WidgetDecoratingRate::Hide(bool immediately) {
    if (bar) bar->Hide(immediately);
}

int WidgetDecoratingRate::Result() const {
    // The flag is tested first, so the bar is not touched before the first Show.
    if (!isShownInThisOrder || bar->level > 1) return FullResult;
    return bar->level == 1 ? FirstLevelResult : 0;
}
