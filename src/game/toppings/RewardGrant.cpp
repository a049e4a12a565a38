/*
 * Checks ownership before it reports the gain and grants the item, so a repeated call is not
 * counted twice.
 */
#include "game/toppings/RewardGrant.h"

#include "game/core/inventory/Database.h"
#include "game/progression/ItemAnalytics.h"

void GrantForAdvert(const Inventory::Item& item, const std::string& source) {
    if (Database::Instance().IsOwned(&item)) return;
    ItemAnalytics::TrackGain(item, MoxKit::ItemSource::Ads, source);
    Database::Instance().Grant(&item);
}
