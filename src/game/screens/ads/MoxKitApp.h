/*
 * Declares the kit's start-up call and gathers the strings that name advert placements and money
 * sources to it. A caller such as AfterMenuInterstitial passes the constant along unchanged, so
 * the text and not the identifier is what the kit receives. Renaming a constant therefore affects
 * the game's code alone, while changing its text gives the kit a different place.
 */
#pragma once

/// The game's start-up of the publishing kit, and the names under which it reports to it.
namespace MoxKitApp {

/// Runs once, before the first scene. The application key is a build setting, and empty by default.
void init();

// Advert placements
constexpr const char* AD_INTERSTITIAL_LEVEL_COMPLETED = "ad_interstitial_level_completed";
constexpr const char* AD_INTERSTITAL_LEVEL_FAILED = "ad_interstitial_level_failed";
constexpr const char* AD_INTERSTITIAL_BUTTON_NEXT = "ad_interstitial_button_next";
// AfterMenuInterstitial uses this both to ask for an advert and to show it; the two calls must
// name the same place.
constexpr const char* AD_INTERSTITIAL_BUTTON_CITY_AND_ROOM = "ad_interstitial_button_city_and_room";
constexpr const char* AD_REWARDED_VIP_CUSTOMER = "ad_rewarded_vip_customer";
constexpr const char* AD_REWARDED_ITEM_PLATE = "ad_rewarded_item_plate";
// The 3x and 5x places are separate names, so the kit can tell the two offers apart.
constexpr const char* AD_REWARDED_MONEY_3X = "ad_rewarded_money_3x";
constexpr const char* AD_REWARDED_MONEY_5X = "ad_rewarded_money_5x";
constexpr const char* AD_REWARDED_BOUNS_MONEY_3X = "ad_rewarded_bonus_money_3x";
constexpr const char* AD_REWARDED_ITEM_RUBBING_FOOD = "ad_rewarded_item_rubbing_food";
constexpr const char* AD_REWARDED_ITEM_DECORATIONS = "ad_rewarded_item_decorations";
constexpr const char* AD_REWARDED_ROOM_ITEM = "ad_rewarded_room_item";
constexpr const char* AD_REWARDED_PRESENT = "ad_rewarded_present";
constexpr const char* AD_REWARDED_IDLE_GAME_OFFLINE_INCOME_3X = "ad_rewarded_idle_game_offline_income_3x";
constexpr const char* AD_REWARDED_NEW_MECHANIC = "ad_rewarded_new_mechanic";
constexpr const char* AD_REWARDED_TEABANK = "ad_rewarded_teabank";
constexpr const char* AD_REWARDED_TEABANK_X3 = "ad_rewarded_teabank_x3";
constexpr const char* AD_REWARDED_IDLE_ADDITIVE_MONEY = "ad_rewarded_idle_additive_money";
constexpr const char* AD_REWARDED_3_KEYS = "ad_rewarded_3_keys";
constexpr const char* AD_REWARDED_REWARD_ITEM = "ad_rewarded_reward_item";

// Where money and crystals come from and go to
constexpr const char* SOFT_MONEY_PLACE_IDLE_GAME_COLLECT = "soft_money_place_idle_game_collect";
constexpr const char* SOFT_MONEY_PLACE_IDLE_GAME_CUSTOMER = "soft_money_place_idle_game_customer";
constexpr const char* SOFT_MONEY_PLACE_LEVEL_COMPLETE = "soft_money_place_level_complete";
constexpr const char* SOFT_MONEY_PLACE_LEVEL_AD_REWARD_COMPLETE = "soft_money_place_level_ad_reward_complete";
constexpr const char* SOFT_MONEY_PLACE_IDLE_GAME_ITEM_UPGRADE = "soft_money_place_idle_game_item_upgrade";
// The same place as the line above with the other prefix: soft and hard money go under separate
// names.
constexpr const char* HARD_MONEY_PLACE_IDLE_GAME_ITEM_UPGRADE = "hard_money_place_idle_game_item_upgrade";
constexpr const char* SOFT_MONEY_PLACE_IDLE_GAME_AD_OFFLINE_COLLECT = "soft_money_place_idle_game_ad_offline_collect";
constexpr const char* SOFT_MONEY_PLACE_IDLE_GAME_OFFLINE_COLLECT = "soft_money_place_idle_game_offline_collect";
constexpr const char* SOFT_MONEY_PLACE_SHOP = "soft_money_place_shop";
constexpr const char* HARD_MONEY_PLACE_SHOP = "hard_money_place_shop";
constexpr const char* HARD_MONEY_PLACE_LEVEL = "hard_money_place_level";
constexpr const char* HARD_MONEY_PLACE_LOOTBOX = "hard_money_place_lootbox";

}  // namespace MoxKitApp
