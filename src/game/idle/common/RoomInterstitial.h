#pragma once

#include "engine/Core.h"

/// Makes a move between the room, the city and the league: after an interstitial when one is due, else at once.
void AfterRoomInterstitial(Owner owner, Action move);
