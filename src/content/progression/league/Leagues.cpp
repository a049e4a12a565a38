/*
 * Fills the LeaderBoardSystem with its data: three leagues with their rewards, the list of
 * nicknames and the flags.
 */
#include "content/progression/league/Leagues.h"

#include "content/core/MainScene.h"
#include "engine/base/DataFiles.h"
#include "game/core/inventory/ItemAssets.h"
#include "game/progression/league/LeaderBoardSystem.h"

namespace {

using League = LeaderBoardSystem::League;

constexpr int FlagCount = 12;
constexpr int Places = 20;

std::vector<League::Reward> Rewards(int money, int crystals, const std::string& present) {
    using enum League::RewardType;
    // Currencies carry no item, and the present is a single item looked up by name.
    return {{Soft, nullptr, money}, {Hard, nullptr, crystals}, {Present, ItemAssets::Find(present), 1}};
}

}  // namespace

void AddLeagues(MainScene& scene) {
    auto& system = scene.AddManager<LeaderBoardSystem>("LeaderBoardSystem");
    // The order matches the numbering in Cups, bronze first. Neighbouring bands share their
    // bounds, 10 and 25.
    system.leagues = {
        {1, 10, 0.2f, 0.6f, Places, Rewards(300, 3, "P_Bronze")},
        {10, 25, 0.3f, 0.7f, Places, Rewards(800, 6, "P_Silver")},
        {25, 44.5f, 0.3f, 0.8f, Places, Rewards(2000, 10, "P_Gold")},
    };
    system.nicknamesLibrary = DataFiles::Read("league/nicknames.txt");
    // File names count from 1 and the list from 0, so flags[0] is flag "1".
    for (int i = 1; i <= FlagCount; ++i) system.flags.push_back(Sprite::Load(fmt::format("progression/flags/{}", i)));
}
