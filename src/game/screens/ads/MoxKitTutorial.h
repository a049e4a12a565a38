/*
 * Holds the texts that identify the screens and steps of the first-play funnel to the kit. They
 * are plain constants with no order enforced here, so the caller decides when a step is reported.
 * A changed text would reach the kit as a different step.
 */
#pragma once

/// The names of the first-play funnel, for `MoxKit::trackTutorialStep`.
namespace MoxKitTutorial {

// Screens
constexpr const char* LOAD_SCREEN = "load_screen";
constexpr const char* START_SCREEN = "start_screen";
constexpr const char* END_SCREEN = "end_screen";
constexpr const char* GIFT_SCREEN = "gift_screen";
constexpr const char* ROAD_MAP_SCREEN = "road_map_screen";

// Steps
constexpr const char* BEGIN_LOAD_GAME = "begin_load_game";
// Begin and end are separate names, so a stage that is entered and not finished shows as a begin
// without its end.
constexpr const char* END_LOAD_GAME = "end_load_game";
// From here on the step names end in 0, unlike the two loading steps above.
constexpr const char* TAP_ON_START_LEVEL_0 = "tap_on_start_level_0";
constexpr const char* LAUNCH_LEVEL_0 = "launch_level_0";
constexpr const char* TUTORIAL_ROLL_0 = "tutorial_roll_0";
constexpr const char* LAUNCH_ROLL_SLICE_STAGE_0 = "launch_roll_slice_stage_0";
constexpr const char* LAUNCH_ROLL_RATE_STAGE_0 = "launch_roll_rate_stage_0";
constexpr const char* TUTORIAL_SMILE_0 = "tutorial_smile_0";
constexpr const char* TAP_SMILE_0 = "tap_smile_0";
constexpr const char* TAP_CLAIM_0 = "tap_claim_0";
constexpr const char* TAP_LOSE_IT_0 = "tap_lose_it_0";
constexpr const char* BEGIN_AD_INTERSTIAL_0 = "begin_ad_interstial_0";
constexpr const char* END_AD_INTERSTIAL_0 = "end_ad_interstial_0";
constexpr const char* BEGIN_AD_REWARD_0 = "begin_ad_reward_0";
constexpr const char* END_AD_REWARD_0 = "end_ad_reward_0";
constexpr const char* SHOW_GIFT_0 = "show_gift_0";
constexpr const char* BEGIN_OPEN_GIFT_0 = "begin_open_gift_0";
constexpr const char* END_OPEN_GIFT_0 = "end_open_gift_0";
constexpr const char* COLLECT_GIFT_0 = "collect_gift_0";

}  // namespace MoxKitTutorial
