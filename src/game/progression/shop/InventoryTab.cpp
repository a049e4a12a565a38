/*
 * Fills a shop page from the item database and passes on presses of its button. A press only
 * raises `OnSelectedEvent`; the button's look changes when `SelectTab` or `DeselectTab` is called.
 */
#include "game/progression/shop/InventoryTab.h"

#include "engine/ui/RectTransform.h"
#include "game/core/inventory/Database.h"
#include "game/progression/shop/ItemsView.h"
#include "game/progression/shop/TabButton.h"

namespace InventoryScreen {

void InventoryTab::OnCreate() {
    chooseTabButton->AddClickAction([this] { OnSelectedEvent.Raise(*this); });
}

void InventoryTab::SetItems() {
    std::vector<Inventory::Item*> items = Database::Instance().GetItems();
    // Keeps items of exactly the class of `itemType`, not of derived ones, that have a shop
    // picture. The vector is local, so the database's list stays whole.
    std::erase_if(
        items, [this](const Inventory::Item* item) { return typeid(*itemType) != typeid(*item) || !item->shopSprite; });
    itemsView->SetItemsInfo(std::move(items));
}

void InventoryTab::UpdateItemsState() {
    itemsView->UpdateItemsStates();
}

void InventoryTab::ClearItems() {
    itemsView->ClearItems();
}

void InventoryTab::SelectTab() {
    chooseTabButton->Select();
}

void InventoryTab::DeselectTab() {
    chooseTabButton->Deselect();
}

float InventoryTab::X() const {
    return Self().Require<RectTransform>().AnchoredPosition().x;
}

}  // namespace InventoryScreen
