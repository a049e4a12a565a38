/*
 * Checks how the player's values pass between memory and the preference store. A value is kept as
 * JSON text under its own key, wrapped together with the app version, and is read back when the
 * player data is set up again. The tests plant or read such raw texts, make the game load through
 * Setup, Launch or Start, and compare what PlayerData holds afterwards. The later ones go through
 * a served order or a granted item, so that saving during play is covered as well.
 */
#include "engine/base/Version.h"
#include "engine/platform/Prefs.h"
#include "game/core/CoreTest.h"

namespace {

using testing::HasSubstr;
using SaveGame = CoreTest;

// The doubled braces are how fmt writes literal ones. The value goes in unquoted, so it must
// already be JSON: "250" ends the text with "m_Value":250}.
std::string Stored(const std::string& value) {
    return fmt::format(R"({{"m_Version":"{}","m_Value":{}}})", AppVersion(), value);
}

TEST_F(SaveGame, ValuesAreStoredInTheirExactFormatAndComeBack) {
    Start();
    PlayerData& player = PlayerData::Instance();
    EXPECT_FALSE(Prefs::Has("level"));
    EXPECT_EQ(player.teaBankMoney, 100);

    player.money.SetValue(250);
    player.savedRewardLevels.SetValue({3, 7});
    player.idlePlayers.SetValue({{4, "Jo \"é\"", 0.1f, 2, 5}});
    player.roomItemsStates.SetValue({{RoomItemType::Tree, 2, 1}});
    player.SaveAll();
    // The texts are compared character by character, so number formats matter too. The float 0.1f
    // must come out as 0.1 and not as the longer digits of its double, and the 2 must keep its
    // fraction as 2.0.
    const std::pair<const char*, const char*> expected[] = {
        {"MONEY", "250"},
        {"IS_NEW_GAME", "false"},
        {"SavedRewardLevels", "[3,7]"},
        {"currentKnife", R"({"name":"K_Default"})"},
        {"IdlePlayers", R"([{"id":4,"nickname":"Jo \"é\"","level":0.1,"temporaryLevel":2.0,"flagIndex":5}])"},
        {"RoomItemsStates", R"([{"type":6,"level":2,"rewardWall":1}])"},
        {"settings", R"({"isSoundEnable":true,"isMusicEnable":true,"isVibrationEnable":true,)"
                     R"("isFirstRunActivated":false,"isFirstLootGetted":false})"},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(Prefs::GetString(key), Stored(value));

    Launch();
    EXPECT_THAT(LogText(), HasSubstr(fmt::format("Save:  v. {} MONEY = 250", AppVersion())));
    EXPECT_EQ(PlayerData::Instance().money, 250);
    EXPECT_EQ(PlayerData::Instance().idlePlayers.Value().at(0).level, 0.1f);
}

TEST_F(SaveGame, OlderMoneyIsTakenOverUnlessThisBuildSavedTheZero) {
    Launch();
    Prefs::SetInt("Money", 350);
    // A zero stands only in the text of Stored, which carries the running version; the zero from
    // SavedText gives way to the 350 under the older key. A 7 wins over the older money in either
    // case.
    const std::pair<std::string, int> cases[] = {
        {"", 350}, {SavedText("0"), 350}, {Stored("0"), 0}, {SavedText("7"), 7}};
    for (const auto& [stored, money] : cases) {
        Prefs::SetString("MONEY", stored);
        PlayerData::Instance().Setup();
        EXPECT_EQ(PlayerData::Instance().money, money) << stored;
    }
}

TEST_F(SaveGame, OneUnreadableValueCostsOnlyItself) {
    // These are JSON that breaks off, bytes that can't occur in UTF-8, a list where an object
    // belongs, and whole wrappers around a value of the wrong kind.
    const std::string rubbish[] = {"{\"m_Val",        "\xff\xfe",        "[]", SavedText("\"text\""),
                                   SavedText("null"), SavedText("[[1]]")};
    Launch();
    for (const std::string& text : rubbish) {
        for (const char* key : {"level", "CanCollectTeabank", "Items", "tutorials"}) Prefs::SetString(key, text);
        // A good value beside the bad ones shows that the load goes on past them.
        Prefs::SetString("Crystals", SavedText("12"));
        PlayerData& player = PlayerData::Instance();
        player.Setup();
        EXPECT_EQ(player.level, 1) << text;
        EXPECT_TRUE(player.inventory.Value().empty()) << text;
        EXPECT_EQ(player.crystals, 12) << text;
    }
}

TEST_F(SaveGame, AGameWhoseOtherValuesAreAllRubbishStillPlays) {
    for (const char* key : {"level",
                            "USUAL_LEVEL",
                            "EXTRA_LEVEL",
                            "IS_NEW_GAME",
                            "MONEY",
                            "MYSHLANG_STARS",
                            "KEY_COUNT",
                            "SavedRewardLevels",
                            "TeaBankMoney",
                            "CanCollectTeabank",
                            "Items",
                            "DeferredItems",
                            "IdlePlayers",
                            "RewardCharacters",
                            "RoomItemsStates",
                            "RoomPointsCount",
                            "currentKnife",
                            "tutorials",
                            "settings",
                            "CUSTOMERS_DATA",
                            "IDLE_REWARD_MONEY",
                            "OFFLINE_REWARD_MONEY",
                            "DebugVersion"}) {
        Save(key, "rubbish");
    }
    // Everything is planted before StartWithDays, which does the loading. Level 2 below is the
    // fallback of 1 plus the one order served.
    Save("Crystals", SavedText("12"));
    StartWithDays({2, 2});
    ServeOrder();
    EXPECT_EQ(PlayerData::Instance().level, 2);
    EXPECT_EQ(PlayerData::Instance().crystals, 12);
}

TEST_F(SaveGame, NothingIsRolledBackWhenTheGameQuitsAfterAnOrder) {
    StartWithDays({2, 2});
    ServeOrder();
    // No SaveAll follows, so the new amount must reach the store by itself before the restart.
    PlayerData::Instance().money.SetValue(777);
    Start();
    EXPECT_EQ(PlayerData::Instance().money, 777);
}

TEST_F(SaveGame, AGrantedItemIsSavedAtOnce) {
    Start();
    // The item has just a name and is not one of the shipped ones. It is passed by address, so it
    // has to live through both starts.
    Inventory::Item item;
    item.name = "D_Granted";
    Database::Instance().Grant(&item);
    Start();
    EXPECT_TRUE(Database::Instance().IsOwned(&item));
}

}  // namespace
