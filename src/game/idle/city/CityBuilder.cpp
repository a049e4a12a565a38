/*
 * Chooses up to five restaurant owners and sets their buildings on the city's plots. ChooseOwners
 * draws them from the league tables and sorts them by Order, and Build then pairs the sorted list
 * with the plots index by index. Each plate follows later from a task of its own, so ClearData has
 * to stop tasks as well as destroy what was spawned. Build clears first and can therefore be
 * repeated.
 */
#include "game/idle/city/CityBuilder.h"

#include "game/idle/city/RestaurantInfo.h"
#include "game/progression/league/LeaderBoardSystem.h"

namespace {

// Ascending order fills the plots: -1 puts the player first, 999 the leader last, and rivals draw
// from 0 up to 100 in between.
constexpr int PlayerOrder = -1, LeaderOrder = 999, RivalOrders = 100;
/// By then the camera has come to rest.
constexpr float InfoDelay = 1.5f;

std::vector<IdlePlayer> Table(LeagueType league) {
    LeaderBoardSystem& system = LeaderBoardSystem::Instance();
    return system.GetPlayers(system.leagues.at(size_t(league)));
}

/// Adds anyone of a league but the one at `avoidedPlace`, if there is such a one.
void AddRival(std::vector<CityBuilder::RandomPlayer>& owners, LeagueType league, int avoidedPlace) {
    const std::vector<IdlePlayer> table = Table(league);
    int place = Random().Int(0, int(table.size()));
    // Steps one place up, or down to 1 from the top: a drawn 5 becomes 4 and a drawn 0 becomes 1.
    // In a table of one, place 1 is past the end, so the check below adds nobody.
    if (place == avoidedPlace) place = avoidedPlace > 0 ? avoidedPlace - 1 : 1;
    if (place < int(table.size()))
        owners.push_back({table[size_t(place)], place, league, Random().Int(0, RivalOrders)});
}

}  // namespace

std::vector<CityBuilder::RandomPlayer> CityBuilder::ChooseOwners() {
    // LeagueType ends at Gold, so a higher league index is treated as Gold.
    const auto league =
        LeagueType(std::min(LeaderBoardSystem::Instance().GetCurrentLeagueIndex(), int(LeagueType::Gold)));
    const std::vector<IdlePlayer> table = Table(league);
    const auto player = std::ranges::find(table, 0, &IdlePlayer::id);
    // Id 0 marks the player. If no entry has it, the place equals the table's length and a default
    // IdlePlayer is used.
    const int place = int(player - table.begin());
    std::vector<RandomPlayer> owners{{player != table.end() ? *player : IdlePlayer(), place, league, PlayerOrder}};

    for (const LeagueType each : {LeagueType::Bronze, LeagueType::Silver, LeagueType::Gold})
        AddRival(owners, each, place);
    // A player who leads Gold is already on the first plot, so another Gold rival takes the
    // leader's share.
    if (place == 0 && league == LeagueType::Gold) {
        AddRival(owners, LeagueType::Gold, 0);
    } else if (const std::vector<IdlePlayer> gold = Table(LeagueType::Gold); !gold.empty()) {
        owners.push_back({gold.front(), 0, LeagueType::Gold, LeaderOrder});
    }
    std::ranges::stable_sort(owners, {}, &RandomPlayer::Order);
    return owners;
}

void CityBuilder::Build() {
    ClearData();
    const std::vector<RandomPlayer> owners = ChooseOwners();
    // With fewer plots than owners the end of the list is dropped, the Gold leader first.
    for (size_t i = 0; i < std::min(_restaurantPoints.size(), owners.size()); ++i) {
        const RestaurantSpawnPoint& point = *_restaurantPoints[i];
        Restaurant& restaurant = Instantiate(_restaurantPrefab, point);
        restaurant.InitializeBody(point.IsUniqueBuilding() ? _uniqueRestaurant : BuildingFor(owners[i].leagueType));
        StartTask(AddInfoDelayed(restaurant, owners[i]));
        _spawnedRestaurants.push_back(restaurant);
    }
}

// Both parameters are taken by value because Build's list of owners is gone by the time the task
// resumes.
Task CityBuilder::AddInfoDelayed(Ref<Restaurant> restaurant, RandomPlayer owner) {
    // The plate is positioned just once, from what the camera sees. City starts the last camera
    // move 0.35 seconds after building and gives it 1 second, so it ends at 1.35, before this wait
    // does.
    co_await Wait(InfoDelay);
    _restaurantInfos.push_back(
        restaurant->InitializeRestaurantInfo(owner.idlePlayer, owner.ratingPlace, owner.leagueType));
}

void CityBuilder::ClearData() {
    // Comes first, or a waiting task would go on to use a destroyed restaurant.
    StopTasks();
    for (const Ref<Restaurant>& restaurant : std::exchange(_spawnedRestaurants, {})) Destroy(restaurant);
    for (const Ref<RestaurantInfo>& info : std::exchange(_restaurantInfos, {})) Destroy(info);
}

Prefab<> CityBuilder::BuildingFor(LeagueType leagueType) const {
    const auto building = std::ranges::find(_restarantBuildings, leagueType, &RestaurantBuilding::_leagueType);
    return building == _restarantBuildings.end() ? Prefab<>() : building->_prefab;
}

// Expects a table that is not empty and ascends by level. With ranges 1 to 10 and 11 to 20, level
// 15 gets the second building, 25 the last and 0 the first.
Prefab<> CityBuilder::GetRestaurantPrefabByLevel(int level) const {
    if (level > _restarantBuildings.back().MaxLevel()) return _restarantBuildings.back()._prefab;
    if (level < _restarantBuildings.front().MinLevel()) return _restarantBuildings.front()._prefab;
    for (const RestaurantBuilding& building : _restarantBuildings) {
        if (building.MinLevel() <= level && level <= building.MaxLevel()) return building._prefab;
    }
    return {};
}
