#pragma once

#include <typeindex>

#include "engine/Core.h"

namespace Inventory {
class Item;
}
class Drager;
class ScrollView;
class TabButton;

namespace InventoryScreen {

class ItemsView;

/// The page of the shop that lists one kind of item.
class InventoryTab : public Component {
public:
    void SetItems();
    void UpdateItemsState();
    void ClearItems();
    void SelectTab();
    void DeselectTab();

    Ref<InventoryScreen::ItemsView> ItemsView() const { return itemsView; }
    /// Where it lies in the strip of pages.
    float X() const;

    Ref<Drager> drager;
    Ref<ScrollView> scrollRect;
    Ref<InventoryScreen::ItemsView> itemsView;
    Ref<TabButton> chooseTabButton;
    /// Any item of the exact kind that it lists.
    const Inventory::Item* itemType = nullptr;
    Event<InventoryTab&> OnSelectedEvent;

private:
    void OnCreate() override;
};

}  // namespace InventoryScreen
