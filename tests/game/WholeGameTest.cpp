/*
 * Runs the whole game with its shipped content. Two tests only read that content, to see that each
 * level, phase and reaction is in use; the others let a simulated player play level after level
 * and check the reports. Options and remote settings have to be in place before Start. Play then
 * returns one LevelReport for each level, with the guest, screens, emotion and result met there.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "drive/StagedReaction.h"
#include "drive/StateReport.h"
#include "game/core/data/EnumNames.h"
#include "game/core/inventory/Character.h"
#include "game/core/inventory/Database.h"
#include "game/core/inventory/SalatFood.h"
#include "game/core/inventory/Topping.h"
#include "game/core/level/LevelAssets.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"
#include "game/core/save/PlayerData.h"
#include "game/customers/Person.h"
#include "game/kitchen/food/BoxedFood.h"
#include "game/toppings/dispensing/Dispenser.h"
#include "support/GameTest.h"

namespace {

using testing::IsSupersetOf;

/// By this level every type of order has been met.
constexpr int AllOrderTypesMet = 20;
// Compared for equality with what the content holds, so a new type of order or phase fails the
// tests until its number is raised here.
constexpr size_t OrderTypes = 6, PhaseDescriptors = 20;

// Keeps the order of the days and does not remove repeats, so a level listed in two days appears
// twice and upsets the count in the first test.
std::vector<const LevelData*> ShippedLevels() {
    std::vector<const LevelData*> levels;
    for (const Location& day : Runtime::Instance().locations) {
        levels.insert(levels.end(), day.levelContainers.begin(), day.levelContainers.end());
    }
    return levels;
}

using WholeGameTest = GameTest;

class UnskilledPlayerTest : public GameTest, public testing::WithParamInterface<Style> {};

/// Members of "game_settings" in their other position, and how many levels it takes to meet what they change.
struct Switches {
    // Becomes the last part of the test's name, where GoogleTest wants letters and digits and no
    // name used twice.
    const char* name;
    // Bare JSON members, joined by commas and without braces around them; the test adds those.
    const char* members;
    int levels;
};

class RemoteSwitchTest : public GameTest, public testing::WithParamInterface<Switches> {};

// To cover another switch, add its member to a row, and raise that row's levels if the player
// would not otherwise get far enough to meet it.
constexpr Switches OtherPositions[] = {
    {"VersionB", R"("ABVerison":1,"ads_active_varnel_reward":1,"use_admix":0)", AllOrderTypesMet},
    {"VersionC", R"("ABVerison":2,"ads_active_varnel_reward":2,"unpack_and_reward_item":0)", AllOrderTypesMet},
    {"VersionD", R"("ABVerison":3,"is_myshlang_system_enable":0,"use_reward_walls_in_meta_room":0)", AllOrderTypesMet},
    {"VersionE", R"("ABVerison":4,"active_lootbox_system":0,"active_leaderboard":0,"use_scenarios":0)",
     AllOrderTypesMet},
    {"Adverts", R"("disableAutoBanner":1,"use_adinmo":1,"moxPromoEnabled":1,"moxPromoIdleTimeSecond":1)", 11},
    {"QuietButtons", R"("interstitialForButtons":0,"interstitialFoCityAndShop":0,"use_crosspromo":0)", 11},
    {"Rewards", R"("ads_reward_mechanic":0,"is_noodles_for_reward":1,"is_pepper_for_reward":1,
                   "return_perfect_result_on_plate_switch":1,"is_offline_reward_enable":0)",
     11},
    {"Guests", R"("endless_reward_vip_guest":0,"is_shop_vip_panel_enabled":0,"style_reward_guest_button":1)", 9},
    {"Looks", R"("happyNewYearDecoration":0,"widgetInternetConnection":0,"quality":0,"time_scale":"1.25")", 3},
};

}  // namespace

TEST_F(WholeGameTest, TheLevelListUsesEverythingAndNeverServesOneDishThreeTimesRunning) {
    Start();
    const std::vector<const LevelData*> levels = ShippedLevels();
    EXPECT_GE(levels.size(), 50u);
    // Equal counts are enough to show that each level has its place: one in no day makes the list
    // too short, one in two days too long.
    EXPECT_EQ(levels.size(), LevelAssets::All().size()) << "a level is in no day, or in two";

    std::set<std::string> descriptors;
    for (const LevelData* level : levels) {
        for (const auto& phase : level->LevelStages()) {
            descriptors.insert(phase->Name());
            // A phase limited to some versions would be missing for part of the players, and the
            // number of descriptors would then depend on the version.
            EXPECT_EQ(phase->version, ABVersion::All) << phase->Name();
        }
    }
    EXPECT_EQ(descriptors.size(), PhaseDescriptors);

    const auto typeOf = [](int number) { return Location::FindLevelContainer(number)->OrderType(); };
    for (int number = 1; number <= std::ssize(levels); ++number) {
        // The last rounds ask for up to two numbers beyond the list, so FindLevelContainer has to
        // answer there too. They also check the seam between the last shipped level and what
        // follows it.
        EXPECT_FALSE(typeOf(number) == typeOf(number + 1) && typeOf(number) == typeOf(number + 2)) << number;
    }
}

TEST_F(WholeGameTest, EveryDishReactionHasAnItemOnOfferOrAGuestInALevel) {
    Start();
    // The brown rice of one nigiri level is met by the good player below.
    std::set<EmotionType> carried{EmotionType::BrownRice};
    // Reactions come from three sources: toppings that can be bought, foods given as a reward, and
    // the guests of the shipped levels. A topping that is not for sale does not count, since a
    // player could not get it. The cast gives null for items of another kind, which the conditions
    // then pass over.
    for (const Inventory::Item* item : Database::Instance().GetItems()) {
        if (const auto* topping = dynamic_cast<const Inventory::Topping*>(item); topping && item->canBuy) {
            carried.insert(topping->decoratorPrefabSoft.Load<Dispenser>()->customEmotion);
        }
        if (const auto* food = dynamic_cast<const Inventory::SalatFood*>(item); food && food->isRewardFood) {
            carried.insert(food->foodPrefabSoft.Load<BoxedFood>()->CustomEmotion());
        }
    }
    for (const LevelData* level : ShippedLevels()) {
        carried.insert(level->Character()->personPrefabSoft.Load<Person>()->_rewardEmotionType);
    }
    // Additional reactions are fine; only a dish reaction that nothing carries is a failure.
    EXPECT_THAT(carried, IsSupersetOf(DishEmotions()));
}

TEST_F(WholeGameTest, AGoodPlayerGoesPastTheLastDayAndMeetsEveryScreenAndMostJokes) {
    Start();
    // Two more than were shipped, so that play goes on past the last day.
    const int count = int(ShippedLevels().size()) + 2;
    std::set<std::string> screens, emotions;
    for (const LevelReport& level : Play(count)) {
        EXPECT_GE(level.result, 85) << "level " << level.level;
        EXPECT_EQ(level.customer, level.levelCustomer) << "level " << level.level;
        screens.insert(level.screens.begin(), level.screens.end());
        emotions.insert(level.emotion);
    }
    // The first level is number 1, so after count levels the player stands at count + 1.
    EXPECT_EQ(PlayerData::Instance().level, count + 1);
    EXPECT_THAT(screens,
                IsSupersetOf({"PRESENT_HUD", "GAME_PROGRESS", "LOOTBOX_SCREEN", "TEABANK_SCREEN", "ROOM_SCREEN",
                              "INVENTORY_SCREEN", "CITY_SCREEN", "LEADER_BOARD_SCREEN", "BONUS_GAME_HUD"}));
    // BrownRice has to stay in this list: the test above takes it as met without looking for it.
    EXPECT_THAT(emotions, IsSupersetOf({"BrownRice", "Whiskas", "Gas", "Mime", "Fireman", "Policeman", "Alchemist",
                                        "Naked", "Thief", "Sailor"}));
    EXPECT_GE(emotions.size(), 30u);
}

TEST_F(WholeGameTest, TheSameSeedGivesTheSameGameDrawnOrNot) {
    options.seed = 11;
    // Plays two levels from an empty home and returns all that can be compared: level reports,
    // state and analytics. Drawing is the only difference between the two runs.
    const auto playTwoLevels = [&](bool drawn) {
        Start();
        Player player(*driver, Style::Random);
        if (drawn) player.TakePictures(home.Path() / "pictures");
        Json record = {{"levels", Json::array()}};
        for (int level = 0; level < 2; ++level) record["levels"].push_back(player.PlayLevel().ToJson());
        // State and analytics are taken while the driver still runs, as it is gone two lines
        // later.
        record["state"] = StateReport();
        record["analytics"] = Analytics();
        // The game is shut down first and its files are removed after that. Otherwise the second
        // run would begin with the progress of the first and could not match it.
        driver.reset();
        for (const auto& file : std::filesystem::directory_iterator(home.Path())) std::filesystem::remove_all(file);
        return record;
    };
    const Json undrawn = playTwoLevels(false);
    // Compared as indented text, so that a failure shows the lines that differ and not one long
    // line.
    EXPECT_EQ(playTwoLevels(true).dump(1), undrawn.dump(1));
}

// Bad play must not block the way: there is no least result here, only the right guest in each
// level and every type of order within the 20 levels.
TEST_P(UnskilledPlayerTest, GetsThroughEveryTypeOfOrder) {
    Start();
    std::set<std::string> orderTypes;
    for (const LevelReport& level : Play(AllOrderTypesMet, GetParam())) {
        orderTypes.insert(level.orderType);
        EXPECT_EQ(level.customer, level.levelCustomer) << "level " << level.level;
    }
    EXPECT_EQ(orderTypes.size(), OrderTypes);
}

INSTANTIATE_TEST_SUITE_P(WholeGame, UnskilledPlayerTest, testing::Values(Style::Poor, Style::Random),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_P(RemoteSwitchTest, PlaysInItsOtherPosition) {
    // In a format string a doubled brace stands for one, so the three braces around the gap leave
    // one pair about the members: {"game_settings":{...},"sdk_settings":{...}}.
    Configure(fmt::format(R"({{"game_settings":{{{}}},"sdk_settings":{{"interstitials":1,"consent":1}}}})",
                          GetParam().members));
    Start();
    for (const LevelReport& level : Play(GetParam().levels)) EXPECT_FALSE(level.phases.empty());
    // Starts the game a second time without emptying home, so the settings also have to work for a
    // player who comes back. One poorly played level follows.
    Start(3600);
    Play(1, Style::Poor);
}

INSTANTIATE_TEST_SUITE_P(WholeGame, RemoteSwitchTest, testing::ValuesIn(OtherPositions),
                         [](const auto& info) { return std::string(info.param.name); });
