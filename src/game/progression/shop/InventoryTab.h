#pragma once

#include <typeindex>

#include "engine/Core.h"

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
    /// The exact class of its items.
    std::type_index itemType = typeid(void);
    Event<InventoryTab&> OnSelectedEvent;

private:
    void OnCreate() override;
};

}  // namespace InventoryScreen
