#pragma once

#include "game/screens/billboards/FramedSurface.h"

enum class AdmixPlacesList { Wall_Banner_32x5, Wall_TV_Banner_6x5, Wall_TV_city_Banner_6x5 };

/// Marks where an advert of some kind could be placed while the game runs.
class AdmixDaynamicPlace : public FramedSurface {
public:
    AdmixPlacesList place = AdmixPlacesList::Wall_Banner_32x5;
    Ref<Node> origin;
    Ref<Node> cachePlace;
    Ref<MeshRenderer> myPlacement;
};
