#pragma once

#include "game/core/Singleton.h"
#include "game/core/save/PlayerPrefsData.h"
#include "game/core/save/SaveRecords.h"
#include "game/progression/IdlePlayer.h"

/// The save game. The first one outlives every scene, so it needs a node to itself.
class PlayerData : public Singleton<PlayerData> {
public:
    using Item = SaveRecords::Item;
    using DeferredItem = SaveRecords::DeferredItem;
    using RoomItemState = SaveRecords::RoomItemState;
    using CurrentKnife = SaveRecords::CurrentKnife;
    using Settings = SaveRecords::Settings;
    using Tutorals = SaveRecords::Tutorals;

    /// Reads every value from the store; call it again after the store has been emptied.
    void Setup() override;
    void SaveAll();
    /// Empties every key. The values are usable again after `Setup`.
    void ClearAll();

    PlayerPrefsData<int> level;       ///< The global order counter, from 1, that selects the level.
    PlayerPrefsData<int> usualLevel;  ///< Ordinary levels completed, plus 1.
    PlayerPrefsData<int> extraLevel;  ///< Reward-guest levels completed, plus 1.
    PlayerPrefsData<bool> isNewGame;
    PlayerPrefsData<int> money;
    PlayerPrefsData<int> crystals;
    PlayerPrefsData<int> myshlangStars;    ///< Stars of the VIP progress.
    PlayerPrefsData<int> currentKeyCount;  ///< Keys towards a loot box.
    PlayerPrefsData<std::vector<int>> savedRewardLevels;
    PlayerPrefsData<int> teaBankMoney;
    PlayerPrefsData<bool> canCollectTeabank;
    PlayerPrefsData<std::vector<Item>> inventory;
    PlayerPrefsData<std::vector<DeferredItem>> deferredItems;
    PlayerPrefsData<std::vector<IdlePlayer>> idlePlayers;  ///< The league.
    PlayerPrefsData<std::vector<Item>> rewardCharacters;   ///< Reward guests already met.
    PlayerPrefsData<std::vector<RoomItemState>> roomItemsStates;
    PlayerPrefsData<int> roomPointsCount;
    PlayerPrefsData<CurrentKnife> currentKnife;
    PlayerPrefsData<Tutorals> tutorials;
    PlayerPrefsData<Settings> settings;

private:
    std::vector<IPlayerPrefsData*> AllValues();
    void MigrateMoney();
};
