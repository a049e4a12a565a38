#pragma once

#include "game/core/Singleton.h"
#include "game/core/inventory/Item.h"
#include "game/progression/IdlePlayer.h"

/// The offline league: the player and generated rivals, who all move up with each upgrade of the restaurant.
class LeaderBoardSystem : public Singleton<LeaderBoardSystem> {
public:
    static constexpr int PlayerId = 0;

    /// A band of levels, from `minLevel` up to but not including `maxLevel`.
    struct League {
        enum class RewardType { Soft, Hard, Present };

        struct Reward {
            RewardType rewardType = RewardType::Soft;
            Inventory::Item* present = nullptr;
            int count = 0;
        };

        float minLevel = 0;
        float maxLevel = 0;
        /// How far a rival moves with each upgrade.
        float minUpgradeCoefficient = 0;
        float maxUpgradeCoefficient = 0;
        /// The player included, while in it.
        int playersCount = 0;
        /// For leaving it at the top.
        std::vector<Reward> rewards;
    };

    const std::vector<League>& Leagues() const { return leagues; }
    const std::vector<SpritePtr>& Flags() const { return flags; }

    /// A level that fits no league belongs to the last one.
    const League& GetLeagueByLevel(float level) const { return leagues.at(GetLeagueIndexByLevel(level)); }
    int GetLeagueIndexByLevel(float level) const;
    const League& GetCurrentLeague() const { return leagues.at(GetCurrentLeagueIndex()); }
    int GetCurrentLeagueIndex() const;

    /// Copies, the highest level first.
    std::vector<IdlePlayer> GetPlayers();
    std::vector<IdlePlayer> GetPlayers(const League& league);
    /// A copy of the player's own entry.
    IdlePlayer GetPlayer();

    /// Notes that the table has shown this entry at its level.
    void UpdateTemporaryLevel(int id);
    /// Notes that the player has been promoted out of the league that the table shows.
    void CompleteShownLeague();
    /// Whether the player has climbed since the table was last shown.
    bool IsPlayerLevelUpgraded();
    void OnLevelUpgrade();

    /// These two log a line for each entry: all, or those of the league at `leagueShowIndex`.
    void ShowPlayersInfo() { LogPlayers(GetPlayers()); }
    void ShowLeaguePlayersInfo() { LogPlayers(GetPlayers(leagues.at(leagueShowIndex))); }
    void IsCompleteAllLeagues() {}

    /// The lowest first, each beginning where the last one ends.
    std::vector<League> leagues;
    /// A nickname on each line.
    std::string nicknamesLibrary;
    std::vector<SpritePtr> flags;
    int leagueShowIndex = 0;

protected:
    void Setup() override;

private:
    void CreateNewIdlePlayers();
    void AddNewIdlePlayer(float level);
    std::string GetRandomNickname() const;
    void ValidateData();
    void CorrectLeagueIdlePlayers();
    void RemoveSurplusBots(const League& league);
    void FillWithBots(const League& league);
    bool IsIn(const League& league, const IdlePlayer& entry) const { return &GetLeagueByLevel(entry.level) == &league; }
    int CountIn(const League& league) const;
    void LogPlayers(const std::vector<IdlePlayer>& players) const;
};
