#pragma once

#include "game/progression/presents/PresentScreen.h"

/// Shows off an item that the shop has just handed over.
class ScreenGiveItem : public PresentScreen {
public:
    /// Call these two before `Show`: the template of the model to show, which may be null, and whose name it bears.
    void SetItem(const Node* model) { presentItemPrefab = model; }
    void SetItemInfo(const Inventory::Item& bought) { item = &bought; }
    void Show(bool immediately) override;
    void DismissPresent();

    Action OnFinishedScreen;

private:
    const Inventory::Item& ShownItem() const override { return *item; }
    Task Showing();
    Task Taking() override;
    void PresentInstantiate();
    void Finish();

    Ref<const Node> presentItemPrefab;
    const Inventory::Item* item = nullptr;
};
