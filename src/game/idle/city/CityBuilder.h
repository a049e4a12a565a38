#pragma once

#include "game/idle/city/Restaurant.h"
#include "game/progression/IdlePlayer.h"

class Camera;

/// The building for the restaurants of one league.
struct RestaurantBuilding {
    int MinLevel() const { return _minLevel; }
    int MaxLevel() const { return _maxLevel; }

    int _minLevel = 0, _maxLevel = 0;
    Prefab<> _prefab;
    LeagueType _leagueType = LeagueType::Bronze;
};

/// A plot for a restaurant.
class RestaurantSpawnPoint : public Component {
public:
    bool IsUniqueBuilding() const { return _isUniqueBuilding; }

    /// It gets the unique building, whoever owns it.
    bool _isUniqueBuilding = false;
};

/// Puts the player's restaurant and those of four rivals on the city's plots.
class CityBuilder : public Component {
public:
    /// The owner of one restaurant.
    struct RandomPlayer {
        IdlePlayer idlePlayer;
        /// In the owner's league, from 0 at its top.
        int ratingPlace = 0;
        LeagueType leagueType = LeagueType::Bronze;
        /// Sorts the owners onto the plots.
        int Order = 0;
    };

    void Build();
    /// Destroys the restaurants and their plates.
    void ClearData();
    /// The player, a rival of each league in random order, and the Gold league's leader.
    static std::vector<RandomPlayer> ChooseOwners();
    /// Levels beyond the table get its first or last building, and those in a gap of it none.
    Prefab<> GetRestaurantPrefabByLevel(int level) const;

    Ref<Camera> Eye() const { return _eye; }
    Ref<Camera> EyeBegin() const { return _eyeBegin; }

    Ref<Camera> _eye;
    /// Where the camera starts its way down.
    Ref<Camera> _eyeBegin;
    Prefab<Restaurant> _restaurantPrefab;
    /// One for each league.
    std::vector<RestaurantBuilding> _restarantBuildings;
    Prefab<> _uniqueRestaurant;
    std::vector<Ref<RestaurantSpawnPoint>> _restaurantPoints;

private:
    Prefab<> BuildingFor(LeagueType leagueType) const;
    Task AddInfoDelayed(Ref<Restaurant> restaurant, RandomPlayer owner);

    std::vector<Ref<Restaurant>> _spawnedRestaurants;
    std::vector<Ref<RestaurantInfo>> _restaurantInfos;
};
