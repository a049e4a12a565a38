#pragma once

#include "game/core/inventory/Database.h"
#include "game/progression/ItemAnalytics.h"

/// Which foods a box holds when its level names none, and what its advert earns. `Kind` is a kind of food item.
namespace FoodCatalogue {

constexpr size_t CommonFoodsInBox = 2;

/// Whether an advert in a box may still earn it.
template <class Kind>
bool IsOnOffer(const Kind* food) {
    return food->isRewardFood && !food->isBonusLevelFood && !Database::Instance().IsOwned(food);
}

/// Leaves out foods at random until the rest fit the box.
template <class Kind>
std::vector<Kind*> PickCommon(std::vector<Kind*> foods) {
    while (foods.size() > CommonFoodsInBox) foods.erase(foods.begin() + Random().Int(0, int(foods.size())));
    return foods;
}

/// Removes the unwanted foods from the front, but never the last food left.
template <class Kind>
void Narrow(std::vector<Kind*>& foods, auto&& isWanted) {
    for (size_t i = 0; i < foods.size() && foods.size() > 1;) {
        if (isWanted(foods[i])) {
            ++i;
        } else {
            foods.erase(foods.begin() + i);
        }
    }
}

/// The foods on offer; when there are none, the last of the catalogue.
template <class Kind>
std::vector<Kind*> RewardCandidates() {
    std::vector<Kind*> foods = Database::Instance().GetItemsByType<Kind>();
    Narrow(foods, IsOnOffer<Kind>);
    return foods;
}

/// Reports and grants a food that the player does not own, unless it would leave the box nothing more to offer.
inline void Grant(const Inventory::Item& food, size_t foodsOnOffer, const std::string& source) {
    if (foodsOnOffer < 2 || Database::Instance().IsOwned(&food)) return;
    ItemAnalytics::TrackGain(food, MoxKit::ItemSource::Ads, source);
    Database::Instance().Grant(&food);
}

}  // namespace FoodCatalogue
