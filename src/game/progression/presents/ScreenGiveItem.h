#pragma once

#include "game/progression/presents/PresentScreen.h"

/// Shows off an item that the shop has just handed over.
class ScreenGiveItem : public PresentScreen {
public:
    /// Call this before `Show`.
    void SetItem(const Inventory::Item& bought) { item = &bought; }
    void Show(bool immediately) override;
    void DismissPresent();

    Action OnFinishedScreen;

private:
    const Inventory::Item& ShownItem() const override { return *item; }
    Task Showing();
    Task Taking() override;
    void PresentInstantiate();
    void Finish();

    const Inventory::Item* item = nullptr;
};
