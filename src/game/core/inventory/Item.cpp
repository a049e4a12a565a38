/*
 * Reads the fields that all kinds of item share and resolves an item from a text that names it. A
 * kind's own Read calls the shared one first, so a file's defaults and its entries both pass
 * through it. NamedItem looks in the catalogue, which must already hold the name by then.
 */
#include "game/core/inventory/Item.h"

#include "game/core/inventory/ItemAssets.h"

namespace Inventory {

void Item::View::Read(const DataReader& data) {
    data.Field("rotation", rotation);
    data.Field("pitch", pitch);
    data.Field("crop", crop);
}

void Item::Read(const DataReader& data) {
    data.Field("model", model);
    data.Field("view", view);
    data.Field("isStarter", isStarter);
    data.Field("isInShop", isInShop);
    data.Field("presentPrefabSoft", presentPrefabSoft);
    data.Field("showPresentType", showPresentType);
    data.Field("presentName", presentName);
    data.Field("presentType", presentType);
    data.Field("presentText", presentText);
    data.Field("isByReward", isByReward);
    data.Field("canBuy", canBuy);
    // The key begins with a Latin letter here, unlike the field's own name.
    data.Field("currency", сurrency);
    data.Field("price", price);
    data.Field("canSelect", canSelect);
    data.Field("showName", showName);
    data.Field("iconScale", iconScale);
    data.Field("iconOffset", iconOffset);
    data.Field("adRewardName", adRewardName);
    data.Field("adRewardNameShop", adRewardNameShop);
    data.Field("isVisible", isVisible);
    data.Field("order", order);
    data.Field("isDefaultSelected", isDefaultSelected);
}

Item& NamedItem(const DataReader& name) {
    Item* item = ItemAssets::Find(name.Text());
    if (!item) name.Fail(fmt::format("there is no item \"{}\"", name.Text()));
    // Relies on Fail not returning when the item is null.
    return *item;
}

}  // namespace Inventory
