/*
 * Reports gained and declined items to MoxKit under their lower-case names, with the kind and the
 * place as custom data. The owned count is read during the call, so whether it includes this item
 * depends on whether the caller has granted it yet.
 */
#include "game/progression/ItemAnalytics.h"

#include "engine/base/TypeName.h"
#include "game/core/inventory/Database.h"

namespace {

std::string LowerCase(std::string text) {
    // A plain char may be negative, for which tolower is undefined, hence the cast.
    for (char& letter : text) letter = char(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

MoxKit::CustomData DataOf(const Inventory::Item& item, const std::string& place) {
    const std::string kind = TypeName(typeid(item));
    // Keeps what follows the last colon or dot, so "Inventory::Hat" gives "inventory.hat". With
    // neither, npos + 1 wraps to 0 and the whole name is kept.
    return {{"type", LowerCase("Inventory." + kind.substr(kind.find_last_of(":.") + 1))}, {"source", place}};
}

int OwnedOfKind(const Inventory::Item& item) {
    return Database::Instance().GetInventoryItemsCount(typeid(item));
}

}  // namespace

void ItemAnalytics::TrackGain(const Inventory::Item& item, MoxKit::ItemSource source, const std::string& place) {
    MoxKit::trackItem(LowerCase(item.name), OwnedOfKind(item), source, DataOf(item, place));
}

void ItemAnalytics::TrackLoss(const Inventory::Item& item, MoxKit::ItemSource source, const std::string& place) {
    MoxKit::trackItemLoss(LowerCase(item.name), OwnedOfKind(item), source, DataOf(item, place));
}
