/*
 * Binds each member of the save game to its key in the store and handles them all as one group.
 * Setup assigns fresh values, and each reads its key while it is constructed; before that the
 * members have no key, so Setup must come before any save. AllValues feeds both SaveAll and
 * ClearAll, so a new value needs an entry there as well as a line in Setup.
 */
#include "game/core/save/PlayerData.h"

#include "engine/base/Version.h"
#include "engine/platform/Prefs.h"

namespace {

constexpr int StartingTips = 100;

}  // namespace

void PlayerData::Setup() {
    // The second argument is what remains when the key is missing, empty or unreadable.
    level = {"level", 1};
    usualLevel = {"USUAL_LEVEL", 1};
    extraLevel = {"EXTRA_LEVEL", 1};
    isNewGame = {"IS_NEW_GAME", false};
    money = {"MONEY", 0};
    crystals = {"Crystals", 0};
    myshlangStars = {"MYSHLANG_STARS", 0};
    currentKeyCount = {"KEY_COUNT", 0};
    savedRewardLevels = {"SavedRewardLevels", std::vector<int>()};
    teaBankMoney = {"TeaBankMoney", StartingTips};
    canCollectTeabank = {"CanCollectTeabank", false};
    inventory = {"Items", std::vector<Item>()};
    deferredItems = {"DeferredItems", std::vector<DeferredItem>()};
    idlePlayers = {"IdlePlayers", std::vector<IdlePlayer>()};
    rewardCharacters = {"RewardCharacters", std::vector<Item>()};
    roomItemsStates = {"RoomItemsStates", std::vector<RoomItemState>()};
    roomPointsCount = {"RoomPointsCount", 0};
    currentKnife = {"currentKnife", CurrentKnife{"K_Default"}};
    tutorials = {"tutorials", Tutorals()};
    settings = {"settings", Settings()};
    MigrateMoney();
    Self().KeepAcrossLoads();
}

/// Early builds kept the money as a plain integer.
void PlayerData::MigrateMoney() {
    // SetValue saves and so stamps the running version, which makes the next Setup of this build
    // skip the copy while that text is kept.
    if (money.Version() != AppVersion() && money == 0) money.SetValue(Prefs::GetInt("Money"));
}

void PlayerData::SaveAll() {
    // Each save raises OnChange, so listeners also run for values that did not change.
    for (IPlayerPrefsData* value : AllValues()) value->Save();
}

void PlayerData::ClearAll() {
    // Leaves T() rather than the defaults of Setup: teaBankMoney is 0 here, and 100 again only
    // after Setup.
    for (IPlayerPrefsData* value : AllValues()) value->Dispose();
}

std::vector<IPlayerPrefsData*> PlayerData::AllValues() {
    return {&level,
            &usualLevel,
            &extraLevel,
            &isNewGame,
            &money,
            &crystals,
            &myshlangStars,
            &currentKeyCount,
            &savedRewardLevels,
            &teaBankMoney,
            &canCollectTeabank,
            &inventory,
            &deferredItems,
            &idlePlayers,
            &rewardCharacters,
            &roomItemsStates,
            &roomPointsCount,
            &currentKnife,
            &tutorials,
            &settings};
}
