/*
 * Fills the item catalogue and joins it with the saved inventory. Settings from the remote table
 * are written straight into the catalogue's items, while ownership and selection live in the
 * player's data and are matched by item name. Setup loads the catalogue first, because the later
 * steps look items up in it.
 */
#include "game/core/inventory/Database.h"

#include "game/core/data/RemoteTable.h"
#include "game/core/inventory/ItemAssets.h"
#include "game/core/inventory/JSONInventoryItems.h"
#include "game/core/inventory/Knife.h"
#include "game/core/inventory/Plate.h"
#include "game/core/level/LevelData.h"
#include "game/core/save/PlayerData.h"

using Inventory::Item;

namespace {

constexpr const char* DefaultKnife = "K_Default";

/// The item's entry in the saved inventory; null when it is not owned.
PlayerData::Item* EntryOf(const Item& item) {
    // The pointer leads into the saved list, so use it at once: adding an entry may move the
    // others.
    auto& inventory = PlayerData::Instance().inventory.Value();
    const auto entry = std::ranges::find(inventory, item.name, &PlayerData::Item::name);
    return entry == inventory.end() ? nullptr : &*entry;
}

bool CanBeGift(const Item* item) {
    // The casts accept subclasses too, unlike the queries by kind, which compare the exact class.
    const bool isKnifeOrPlate =
        dynamic_cast<const Inventory::Knife*>(item) || dynamic_cast<const Inventory::Plate*>(item);
    const bool costsAnAdvert =
        item->сurrency == Item::Сurrency::Ads || item->сurrency == Item::Сurrency::AdsAfterShowInPresent;
    return isKnifeOrPlate && (item->isByReward || costsAnAdvert);
}

}  // namespace

void Database::Setup() {
    items = ItemAssets::All();
    SetStarterPackItems();
    SetJSON(ReadRemoteTable<JSONInventoryItems>(&MoxKitGameConfig::json_inventory, "json_inventory"));
    ApplyPresentSwitches();
}

void Database::SetStarterPackItems() {
    auto& inventory = PlayerData::Instance().inventory;
    for (const Item* item : starterPack.items) {
        // Only missing items are added, so a selection the player made survives the next start. In
        // Setup this runs before the table is applied, so a new entry takes the authored default.
        if (!IsOwned(item)) inventory.Value().push_back({item->name, item->isDefaultSelected});
    }
    inventory.Save();
}

void Database::SetJSON(const std::optional<JSONInventoryItems>& jsonInventory) {
    if (!jsonInventory) {
        Log::Info("Null JSON Room");
        return;
    }
    for (const auto& entry : jsonInventory->items) {
        Item* item = GetItemByName(entry.name);
        // Names that the catalogue lacks are skipped, and items that the table does not name keep
        // their values.
        if (!item) continue;
        item->isVisible = entry.isVisible;
        item->canBuy = entry.canBuy;
        item->сurrency = entry.сurrency;
        item->price = entry.price;
        item->showName = entry.showName;
        item->order = entry.order;
        item->isDefaultSelected = entry.isDefaultSelected;
    }
    Log::Info("JSON Room load done!");
}

void Database::ApplyPresentSwitches() {
    using enum Item::ShowPresentType;
    const MoxKitGameConfig& config = MoxKit::gameConfig();
    // Has to come before the loop, which passes over free gift boxes. With the pepper switch at 1
    // it becomes GiftBoxReward and the loop may still turn it into ItemReward; otherwise it is
    // GiftBoxFree and stays so.
    if (Item* pepper = GetItemByName("D_Pepper")) {
        pepper->showPresentType = config.is_pepper_for_reward == 1 ? GiftBoxReward : GiftBoxFree;
    }
    if (Item* noodles = GetItemByName("M_3Noodle")) noodles->isByReward = config.is_noodles_for_reward == 1;
    for (Item* item : items) {
        if (item->showPresentType == GiftBoxFree) continue;
        item->showPresentType = config.unpack_and_reward_item == 1 ? ItemReward : GiftBoxReward;
    }
}

Item* Database::GetItemByName(std::string_view name) const {
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? nullptr : *found;
}

bool Database::IsOwned(const Item* item) const {
    return EntryOf(*item) != nullptr;
}

// The flag matters only for a new entry and leaves the rest of the kind alone; SelectItemByType is
// what deselects them.
void Database::Grant(const Item* item, bool isSelected) {
    auto& inventory = PlayerData::Instance().inventory;
    if (!IsOwned(item)) inventory.Value().push_back({item->name, isSelected});
    inventory.Save();
}

std::vector<Item*> Database::OwnedItems(const std::type_info& kind) const {
    std::vector<Item*> owned;
    for (Item* item : items) {
        if (typeid(*item) == kind && IsOwned(item)) owned.push_back(item);
    }
    return owned;
}

Item* Database::SelectedItem(const std::type_info& kind) const {
    Item* selected = nullptr;
    for (Item* item : OwnedItems(kind)) {
        // The first owned item is the fallback, and each selected one replaces it. With A, B and C
        // owned and only B selected, the result goes from A to B and stays there. The entry
        // exists, as OwnedItems lets only owned items through.
        if (!selected || EntryOf(*item)->isSelected) selected = item;
    }
    // Every cut needs a knife.
    if (!selected && kind == typeid(Inventory::Knife)) selected = GetItemByName(DefaultKnife);
    return selected;
}

void Database::SelectItemByType(const Item* item) {
    // If the given item is not owned, no name matches and its whole kind ends up deselected, after
    // which SelectedItem falls back to the first owned one.
    for (const Item* owned : OwnedItems(typeid(*item))) EntryOf(*owned)->isSelected = owned->name == item->name;
    PlayerData::Instance().inventory.Save();
}

std::vector<Item*> Database::GetGiftItems(const LevelData* levelData) const {
    std::vector<Item*> gifts;
    for (Item* item : items) {
        // The level's own present is left out, so that it is not offered twice. The level data
        // must not be null.
        if (CanBeGift(item) && !IsOwned(item) && item != levelData->present) gifts.push_back(item);
    }
    return gifts;
}
