/*
 * Reads a list of rows, each an item's name with a full set of shop and display values.
 */
#pragma once

#include "game/core/inventory/Item.h"

/// The table `json_inventory`: overrides of catalogue items.
struct JSONInventoryItems {
    /// A member left out overrides too, with false or 0.
    struct JSONInventoryItem {
        std::string name;
        // Starts false although an item's own field starts true, so a row has to say true for a
        // visible item; showName works the same way.
        bool isVisible = false;
        bool canBuy = false;
        Inventory::Item::Сurrency сurrency = Inventory::Item::Сurrency::Soft;
        int price = 0;
        bool showName = false;
        int order = 0;
        bool isDefaultSelected = false;

        void Read(const DataReader& data) {
            data.Field("name", name);
            data.Field("isVisible", isVisible);
            data.Field("canBuy", canBuy);
            // This key begins with the Cyrillic letter, unlike the one in the item files.
            data.Field("сurrency", сurrency);
            data.Field("price", price);
            data.Field("showName", showName);
            data.Field("order", order);
            data.Field("isDefaultSelected", isDefaultSelected);
        }
    };

    std::vector<JSONInventoryItem> items;

    void Read(const DataReader& data) { data.Field("items", items); }
};
