#pragma once

#include "game/core/Singleton.h"

class AdmixDaynamicPlace;

/// Would fill the dynamic advert places; the game leaves them all empty.
class AdmixManager : public Singleton<AdmixManager> {
public:
    Ref<Node> PlaceTo(AdmixDaynamicPlace& /*place*/) { return nullptr; }

protected:
    void Setup() override {}
};
