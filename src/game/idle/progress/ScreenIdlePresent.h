#pragma once

#include "game/progression/presents/PresentScreen.h"

/// Unwraps the chest's present when the restaurant has earned it.
class ScreenIdlePresent : public PresentScreen {
public:
    void Show(bool immediately) override { Show(immediately, false); }
    /// With `ignoreBox` the present comes out by itself.
    void Show(bool immediately, bool ignoreBox);
    void GetPresent();

    Ref<CustomButton> openPresentButton;

private:
    void OnStart() override;
    const Inventory::Item& ShownItem() const override;
    Task Showing();
    void MechanicPresent();
    Task Opening();
    Task Taking() override;

    bool _ignorePresentBox = false;
};
