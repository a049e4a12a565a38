#pragma once

#include "engine/Core.h"

/// Makes a move between the start screen, the shop, the room and the city: after an interstitial when one is due, else
/// at once. The move is dropped if `owner` goes meanwhile.
void AfterMenuInterstitial(Owner owner, Action move);
