#pragma once

#include "engine/Core.h"

/// Leaves the shop or the league: after an interstitial when one is due, else at once.
void AfterBackInterstitial(Owner owner, Action leave);
