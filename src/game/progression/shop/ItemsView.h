#pragma once

#include "game/progression/shop/InventoryShell.h"
#include "game/progression/shop/Item.h"

namespace InventoryScreen {

/// The grid of one tab, through which items are bought, won with adverts and selected. Its parent is what scrolls.
class ItemsView : public Component {
public:
    /// Lists the visible ones: the owned first, and each group by its `order`.
    void SetItemsInfo(std::vector<Inventory::Item*> candidates);
    /// Makes rows for this many items.
    void SetShells(int count);
    /// Marks what the player can no longer afford.
    void UpdateItemsStates();
    void ClearItems();

    void OnItemClick(Item& cell);
    void SelectItem(Item& cell);
    static void ShowGiveItemScreen(const Inventory::Item& item);

    /// The cells in use, in the order shown.
    const std::vector<Ref<Item>>& Cells() const { return items; }

    Prefab<InventoryShell> inventoryShellPrefab;
    Prefab<CommingSoon> commingSoonPrefab;
    Prefab<> separatorPrefab;
    Prefab<> itemsViewBottomPrefab;
    float shellHeight = 0;
    float separatorHeight = 0;
    float bottomHeight = 0;

private:
    void FillCell(Item& cell, const Inventory::Item& item);
    void OfferForAdvert(Item& cell);
    void Buy(Item& cell);
    void OnItemRewarded(Item& cell);
    void OnCharacterRewarded(Item& cell);
    /// Selects a new item if its kind has a choice.
    void ShowAsOwned(Item& cell);
    /// Returns every cell that is in this state to `Opened`.
    void Reopen(Item::ItemState state);

    std::vector<Ref<InventoryShell>> shells;
    std::vector<Ref<Item>> items;
    std::vector<Inventory::Item*> inventoryItems;
};

}  // namespace InventoryScreen
