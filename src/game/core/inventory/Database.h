#pragma once

#include <typeinfo>

#include "game/core/Singleton.h"
#include "game/core/inventory/StarterPack.h"

class LevelData;
struct JSONInventoryItems;

/// The item catalogue, joined with what the player owns. A kind is an exact class: subclasses do not count.
class Database : public Singleton<Database> {
public:
    static constexpr std::string_view ITEMS_PATH = "Inventory/Items/";

    const std::vector<Inventory::Item*>& Items() const { return items; }
    std::vector<Inventory::Item*> GetItems() const { return items; }
    /// Null when there is none.
    Inventory::Item* GetItemByName(std::string_view name) const;
    bool IsOwned(const Inventory::Item* item) const;
    /// Adds the item to the inventory, unless it is there, and saves.
    void Grant(const Inventory::Item* item, bool isSelected = false);

    /// Owned or not, in catalogue order.
    template <class Kind>
    std::vector<Kind*> GetItemsByType() const {
        std::vector<Kind*> found;
        for (Inventory::Item* item : items) {
            if (typeid(*item) == typeid(Kind)) found.push_back(static_cast<Kind*>(item));
        }
        return found;
    }
    /// The owned ones, in catalogue order.
    template <class Kind>
    std::vector<Kind*> GetInventoryItems() const {
        std::vector<Kind*> found = GetItemsByType<Kind>();
        std::erase_if(found, [this](const Kind* item) { return !IsOwned(item); });
        return found;
    }
    int GetInventoryItemsCount(const std::type_info& kind) const { return int(OwnedItems(kind).size()); }

    /// The last selected owned item, else the first owned one. With no knife owned the knife is "K_Default"; with no
    /// item of another kind, null.
    template <class Kind>
    Kind* GetSelectedItemByType() const {
        return static_cast<Kind*>(SelectedItem(typeid(Kind)));
    }
    /// Deselects the rest of its kind, and saves.
    void SelectItemByType(const Inventory::Item* item);

    /// The knives and plates that the result screen may offer as a gift.
    std::vector<Inventory::Item*> GetGiftItems(const LevelData* levelData) const;

    void SetStarterPackItems();
    void SetJSON(const std::optional<JSONInventoryItems>& jsonInventory);

    Inventory::StarterPack starterPack;

protected:
    void Setup() override;

private:
    std::vector<Inventory::Item*> OwnedItems(const std::type_info& kind) const;
    Inventory::Item* SelectedItem(const std::type_info& kind) const;
    void ApplyPresentSwitches();

    std::vector<Inventory::Item*> items;
};
