/*
 * Spawns a restaurant's building, replacing any earlier one, and its plate, which sits on the
 * city's screen and so neither follows the camera nor goes with the restaurant.
 */
#include "game/idle/city/Restaurant.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/core/screens/UIScreens.h"
#include "game/idle/city/RestaurantInfo.h"
#include "game/idle/city/ScreenCity.h"

void Restaurant::InitializeBody(const Prefab<>& model) {
    Destroy(_body);
    _body = Instantiate(model, _buildingSpawnPoint);
}

RestaurantInfo& Restaurant::InitializeRestaurantInfo(const IdlePlayer& player, int ratingPlace, LeagueType leagueType) {
    RestaurantInfo& info =
        Instantiate(_restaurantInfoPrefab, UIScreens::Instance().GetElement<ScreenCity>()->BotsInfoPanel());
    info.Setup(player, ratingPlace, leagueType);
    Vec3 place = Canvas::Over(_infoSpawnPoint->Position());
    // Only x is clamped: with a margin of 100 and a width of 1080, 30 becomes 100 and 1050 becomes
    // 980.
    place.x = Math::Clamp(place.x, infoMargin, Screen::Width - infoMargin);
    info.Self().SetPosition(place);
    return info;
}
