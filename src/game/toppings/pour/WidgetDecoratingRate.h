#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"
#include "game/toppings/pour/DecorateProgressBar.h"

/// Makes a fresh decorating-rate bar each time that a pour phase shows it.
class WidgetDecoratingRate : public Component, public IScreenElement {
public:
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    /// The bar of the last `Show`; empty before the first.
    Ref<::DecorateProgressBar> DecorateProgressBar() const { return bar; }
    /// 0, 60 or 100 by the level of the bar shown last; 100 when this order has shown none.
    int Result() const;

    Prefab<::DecorateProgressBar> decorateProgressBarPrefab;

private:
    void OnCreate() override;

    Ref<::DecorateProgressBar> bar;
    bool isShownInThisOrder = false;
};
