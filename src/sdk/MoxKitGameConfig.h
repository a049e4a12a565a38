#pragma once

#include <optional>
#include <string>

/// The game's tuning: the member "game_settings" of the configuration, field for member.
/// A switch is on at exactly 1 unless noted.
struct MoxKitGameConfig {
    /// JSON text, parsed by whoever reads the table. Empty when the configuration has none.
    using Table = std::optional<std::string>;

    int moxPromoEnabled = 0;           ///< Not 0: the cross-promotion card may show.
    int moxPromoIdleTimeSecond = 0;    ///< Seconds before it does.
    int ABVerison = 0;                 ///< 0 to 4 for versions A to E.
    int ads_reward_mechanic = 1;       ///< A new mechanic is opened by an advert.
    Table json_room_idle;              ///< The restaurant's income.
    Table json_room;                   ///< Upgrade stages of the room's items.
    Table json_levels;                 ///< The days and their levels.
    Table json_inventory;              ///< Overrides of catalogue items.
    int ads_active_varnel_reward = 0;  ///< Result screen variant, 0 to 2.
    int active_lootbox_system = 0;
    int active_leaderboard = 1;
    int rate_us_screen_level = 9;                 ///< First level that may ask for a rating.
    int rate_us_stars = 3;                        ///< More stars than this open the store page.
    int ads_reward_idle_count_additve_money = 0;  ///< The room's extra-money reward.
    Table json_tips;                              ///< Fill levels of the tips bank.
    Table json_final_order_money;                 ///< Order money by result band.
    int use_reward_walls_in_meta_room = 1;
    int return_perfect_result_on_plate_switch = 0;  ///< Not 0: any plate scores 100.
    std::string time_scale = "1.0";                 ///< Game speed, a decimal number.
    int extra_tutorial_level_if_no_upgrades = 22;
    int use_scenarios = 1;
    int kitchen_unlock_steps = 12;  ///< Upgrades that unlock the kitchen.
    int level_to_enable_world = 8;  ///< First level that shows the city.
    int use_admix = 1;              ///< In-world billboards, first kind.
    int unpack_and_reward_item = 1;
    int style_reward_guest_button = 0;
    int level_to_start_world_tutorial = 9;
    int is_noodles_for_reward = 0;
    int is_pepper_for_reward = 0;
    int is_offline_reward_enable = 1;
    int endless_reward_vip_guest = 1;
    int level_key_spawn = 5;
    int is_myshlang_system_enable = 1;  ///< The star progress.
    int myshlang_stars_count = 3;       ///< Stars in one cycle of it.
    int is_shop_vip_panel_enabled = 1;
    int quality = 1;  ///< Quality level set at start-up.
    int use_crosspromo = 1;
    int use_adinmo = 0;                ///< In-world billboards, second kind.
    int disableAutoBanner = 0;         ///< The game shows and hides the banner itself.
    int happyNewYearDecoration = 1;    ///< Not 0: the seasonal decoration shows.
    int widgetInternetConnection = 1;  ///< 0: the old no-internet popup.
    int interstitialForButtons = 1;
    int interstitialFoCityAndShop = 1;
};
