/*
 * Puts the idle part of the game together: one function registers its templates, the other adds
 * the restaurant, the city, a manager and the screens to the main scene. The scene side refers to
 * templates by name, such as "City/Town", so the registering side has to supply the same names.
 * Restaurant and city are separate nodes at one shared place.
 */
#include "content/idle/IdleContent.h"

#include "content/core/MainScene.h"
#include "content/idle/city/CityTemplate.h"
#include "content/idle/room/Diners.h"
#include "content/idle/room/LuckyCats.h"
#include "content/idle/room/RoomCatalog.h"
#include "content/idle/room/RoomTemplate.h"
#include "content/idle/room/Traffic.h"
#include "content/idle/screens/IdleScreens.h"
#include "content/idle/tips/TipsJar.h"
#include "game/core/inventory/ItemAssets.h"
#include "game/idle/city/City.h"
#include "game/idle/progress/IdleProgress.h"
#include "game/idle/room/RoomShower.h"
#include "game/idle/tutorials/ObjectFocuser.h"
#include "game/idle/tutorials/ScenarioChecker.h"

namespace {

/// Out of sight of the counter, which runs along z. The room and the city take turns there.
constexpr Vec3 FarPlace{4000, 0, 0};

void AddRestaurant(MainScene& scene) {
    Node& restaurant = scene.AddNode("Restaurant", FarPlace);
    RoomShower& shower = restaurant.Add<RoomShower>();
    shower.roomPrefab = "Room/Restaurant";
    shower.items = RoomCatalog();
    // The model's slots come from the room's own list of seats, so the two cannot drift apart.
    restaurant.Add<Idle::IdleModel>().slots = RoomSeats();
    IdleProgress& progress = restaurant.Add<IdleProgress>();
    // The presents are looked up by item name, in the order bronze, silver, gold. Renaming an item
    // means changing its string here too.
    progress._firstPresent = ItemAssets::Find("M_BronzeCat");
    progress._secondPresent = ItemAssets::Find("M_SilverCat");
    progress._thirdPresent = ItemAssets::Find("M_GoldenCat");
    restaurant.Add<ObjectFocuser>();
}

}  // namespace

void RegisterIdleContent() {
    RegisterTipsJar();
    RegisterDiners();
    RegisterRoomViews();
    RegisterRoom();
    RegisterLuckyCats();
    RegisterCars();
    RegisterCity();
    RegisterUpgradeButtons();
    RegisterFlyingIcons();
    RegisterRestaurantPlate();
}

void AddIdleToScene(MainScene& scene) {
    AddRestaurant(scene);
    // The name must match the one under which RegisterCity registers the town.
    scene.AddNode("City", FarPlace).Add<City>().cityPrefabSoft = "City/Town";
    scene.AddManager<ScenarioChecker>("ScenarioChecker");
    AddRoomScreens(scene);
    AddIdleRewardScreens(scene);
    AddRoomTutorials(scene);
    AddCityScreens(scene);
}
