#pragma once

#include "content/kit/ui/Ui.h"

/// The league's hall: the festive wall, over a solid one that keeps the city from showing through once it is up. It
/// answers the wall that fades.
UiImage& LeagueBackdrop(AnyNode parent, float restingAlpha);
