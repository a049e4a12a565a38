#pragma once

#include <string>

#include "game/idle/RoomItemType.h"

class MainScene;

/// The templates of the restaurant's and the city's interface.
void RegisterUpgradeButtons();
void RegisterFlyingIcons();
void RegisterRestaurantPlate();
/// The template of the button whose card bears this item's name.
std::string UpgradeButtonPath(RoomItemType type);

/// The room's controls, its income panel, its bar and the curtain.
void AddRoomScreens(MainScene& scene);
/// The room's title card, which hides it while it is built and taken down.
void AddRoomCurtain(MainScene& scene);
/// Tips, offline income, the kitchen's announcement and the idle present.
void AddIdleRewardScreens(MainScene& scene);
void AddRoomTutorials(MainScene& scene);
void AddCityScreens(MainScene& scene);

namespace FlyingIcons {

constexpr const char* Coin = "Room/FlyingCoin";
constexpr const char* Crystal = "Room/FlyingCrystal";
constexpr const char* Star = "Room/FlyingStar";
/// The coin that rises over a diner.
constexpr const char* PopUp = "Room/MoneyPopUp";

}  // namespace FlyingIcons
