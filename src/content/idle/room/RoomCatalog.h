#pragma once

#include "game/idle/room/RoomItemData.h"

/// The restaurant's items, in the order of `json_room` and on the terms of the shipped table. One list serves the run.
const IdleRoom::RoomItemList& RoomCatalog();

/// Registers "Room/Items/<Type>-<State>" for every state of every item.
void RegisterRoomViews();
