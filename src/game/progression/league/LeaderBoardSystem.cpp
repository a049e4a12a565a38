/*
 * Keeps a saved list of the player and generated rivals, whose league follows from their level
 * alone. Setup rebuilds the list when its counts don't match the leagues. OnLevelUpgrade raises
 * the player by one, moves rivals of the player's league by random steps, then removes and adds
 * rivals to restore the league sizes. The player's temporary level stays behind meanwhile, and
 * that difference marks a climb still to be shown. Pointers from FindEntry hold only until the
 * list changes.
 */
#include "game/progression/league/LeaderBoardSystem.h"

#include <sstream>

#include "game/core/save/PlayerData.h"

namespace {

constexpr float FirstLevel = 1;
/// A league's leader starts this far below its top, and a rival within the second distance stays where it is.
constexpr float LeaderGap = 0.01f;
// For a top of 10 the leader is made at 9.99 and the bar is 9.98, so the leader does not move.
constexpr float StandstillGap = 0.02f;

std::vector<IdlePlayer>& Entries() {
    return PlayerData::Instance().idlePlayers.Value();
}

void SaveEntries() {
    PlayerData::Instance().idlePlayers.Save();
}

IdlePlayer* FindEntry(int id) {
    const auto found = std::ranges::find(Entries(), id, &IdlePlayer::id);
    return found == Entries().end() ? nullptr : &*found;
}

}  // namespace

void LeaderBoardSystem::Setup() {
    if (Entries().empty()) {
        CreateNewIdlePlayers();
    } else {
        ValidateData();
    }
}

int LeaderBoardSystem::GetLeagueIndexByLevel(float level) const {
    for (int i = 0; i < int(leagues.size()); ++i) {
        if (leagues[i].minLevel <= level && level < leagues[i].maxLevel) return i;
    }
    return int(leagues.size()) - 1;
}

int LeaderBoardSystem::GetCurrentLeagueIndex() const {
    const IdlePlayer* player = FindEntry(PlayerId);
    return player ? GetLeagueIndexByLevel(player->level) : 0;
}

std::vector<IdlePlayer> LeaderBoardSystem::GetPlayers() {
    if (Entries().empty()) CreateNewIdlePlayers();
    std::vector<IdlePlayer> players = Entries();
    // Equal levels keep their saved order. CreateNewIdlePlayers puts the player first in the list,
    // so the player then wins a tie.
    std::ranges::stable_sort(players, std::greater(), &IdlePlayer::level);
    return players;
}

std::vector<IdlePlayer> LeaderBoardSystem::GetPlayers(const League& league) {
    std::vector<IdlePlayer> players = GetPlayers();
    std::erase_if(players, [&](const IdlePlayer& entry) { return !IsIn(league, entry); });
    return players;
}

IdlePlayer LeaderBoardSystem::GetPlayer() {
    if (!FindEntry(PlayerId)) CreateNewIdlePlayers();
    return FindEntry(PlayerId)->Copy();
}

void LeaderBoardSystem::UpdateTemporaryLevel(int id) {
    if (IdlePlayer* entry = FindEntry(id)) entry->temporaryLevel = entry->level;
    SaveEntries();
}

void LeaderBoardSystem::CompleteShownLeague() {
    // Bands exclude their top: with bands of 1 to 10 and 10 to 20, a temporary level of 7 becomes
    // 10, which is in the second. GetPlayer also makes sure that the entry looked up below exists.
    const float top = GetLeagueByLevel(GetPlayer().temporaryLevel).maxLevel;
    FindEntry(PlayerId)->temporaryLevel = top;
    SaveEntries();
}

bool LeaderBoardSystem::IsPlayerLevelUpgraded() {
    const IdlePlayer player = GetPlayer();
    return player.level != player.temporaryLevel;
}

void LeaderBoardSystem::OnLevelUpgrade() {
    // Taken before the player moves up, so after a promotion the rivals of the new league still
    // move by the old league's steps.
    const League& before = GetLeagueByLevel(GetPlayer().level);
    FindEntry(PlayerId)->level += 1;
    const League& league = GetCurrentLeague();
    for (IdlePlayer& bot : Entries()) {
        if (bot.id == PlayerId || !IsIn(league, bot) || bot.level >= league.maxLevel - StandstillGap) continue;
        bot.level += Random().Range(before.minUpgradeCoefficient, before.maxUpgradeCoefficient);
        bot.temporaryLevel = bot.level;
    }
    CorrectLeagueIdlePlayers();
    SaveEntries();
}

void LeaderBoardSystem::CreateNewIdlePlayers() {
    const IdlePlayer* saved = FindEntry(PlayerId);
    // Copied out now, because the pointer refers into the list that the next line replaces.
    const float level = saved ? saved->level : FirstLevel;
    Entries() = {{PlayerId, "You", level, level, 0}};
    for (const League& league : leagues) {
        // In a league of 10, 9 followers and a leader fill it; in the player's own, 8 followers
        // leave a place for the player.
        const int followers = league.playersCount - (&league == &GetCurrentLeague() ? 2 : 1);
        for (int i = 0; i < followers; ++i) AddNewIdlePlayer(Random().Range(league.minLevel, league.maxLevel));
        AddNewIdlePlayer(league.maxLevel - LeaderGap);
    }
    SaveEntries();
}

void LeaderBoardSystem::AddNewIdlePlayer(float level) {
    int id = 1;
    while (FindEntry(id)) ++id;
    Entries().push_back({id, GetRandomNickname(), level, level, Random().Int(0, int(flags.size()))});
}

std::string LeaderBoardSystem::GetRandomNickname() const {
    std::vector<std::string> all, unused;
    std::istringstream lines(nicknamesLibrary);
    for (std::string name; std::getline(lines, name);) {
        all.push_back(name);
        if (std::ranges::find(Entries(), name, &IdlePlayer::nickname) == Entries().end()) unused.push_back(name);
    }
    // A nickname is repeated only once all of them are in use.
    return Random().Pick(unused.empty() ? all : unused);
}

void LeaderBoardSystem::ValidateData() {
    int places = 0;
    for (const League& league : leagues) places += league.playersCount;
    const League& current = GetCurrentLeague();
    // A rebuild keeps the player's level, but replaces the rivals and drops any climb not yet
    // shown.
    if (FindEntry(PlayerId) && CountIn(current) == current.playersCount && int(Entries().size()) == places) return;
    Log::Info("Not valid data!");
    CreateNewIdlePlayers();
}

void LeaderBoardSystem::CorrectLeagueIdlePlayers() {
    const float top = GetCurrentLeague().maxLevel;
    // A rival that climbed past the top could otherwise stand in the next league. Rivals of higher
    // leagues go as well, and FillWithBots makes new ones.
    std::erase_if(Entries(), [top](const IdlePlayer& entry) { return entry.id != PlayerId && entry.level >= top; });
    for (const League& league : leagues) RemoveSurplusBots(league);
    for (const League& league : leagues) FillWithBots(league);
}

void LeaderBoardSystem::RemoveSurplusBots(const League& league) {
    // GetPlayers returns a sorted copy, so the list itself can be erased from during the loop.
    // With 12 entries for 10 places, the two highest rivals go.
    for (const IdlePlayer& highest : GetPlayers(league)) {
        if (CountIn(league) <= league.playersCount) return;
        if (highest.id == PlayerId) continue;
        std::erase_if(Entries(), [&](const IdlePlayer& entry) { return entry.id == highest.id; });
    }
}

void LeaderBoardSystem::FillWithBots(const League& league) {
    // Newcomers in the player's league start no higher than the player, so filling up does not
    // cost the player a place.
    const float highest = &league == &GetCurrentLeague() ? GetPlayer().level : league.maxLevel;
    while (CountIn(league) < league.playersCount) AddNewIdlePlayer(Random().Range(league.minLevel, highest));
}

int LeaderBoardSystem::CountIn(const League& league) const {
    return int(std::ranges::count_if(Entries(), [&](const IdlePlayer& entry) { return IsIn(league, entry); }));
}

void LeaderBoardSystem::LogPlayers(const std::vector<IdlePlayer>& players) const {
    for (const IdlePlayer& each : players) {
        Log::Info("id - {0} ; nickname - {1} ; level - {2} ; league - {3}", each.id, each.nickname, each.level,
                  GetLeagueByLevel(each.level).minLevel);
    }
}
