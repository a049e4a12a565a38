#pragma once

#include "game/idle/income/IdleModel.h"

/// Registers "Room/Restaurant" and the effect of an upgrade.
void RegisterRoom();

/// The room's seats, in the order in which they fill.
std::vector<Idle::SlotModel> RoomSeats();
