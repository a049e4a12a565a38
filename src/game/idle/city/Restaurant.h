#pragma once

#include "engine/Core.h"
#include "game/idle/city/LeagueType.h"

class RestaurantInfo;
struct IdlePlayer;

/// One restaurant of the city: its building, and the plate above it.
class Restaurant : public Component {
public:
    void InitializeBody(const Prefab<>& model);
    /// Puts the plate on the city's screen, over where the building is seen now.
    RestaurantInfo& InitializeRestaurantInfo(const IdlePlayer& player, int ratingPlace, LeagueType leagueType);

    Ref<Node> _buildingSpawnPoint;
    Ref<Node> _infoSpawnPoint;
    Prefab<RestaurantInfo> _restaurantInfoPrefab;
    /// The plate's middle stays this far from the screen's sides.
    float infoMargin = 0;

private:
    Ref<Node> _body;
};
