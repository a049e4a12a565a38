#pragma once

#include "engine/Core.h"
#include "sdk/MoxKit.h"

/// Developer toggles for the adverts. Only the banner can be switched, and only off.
class MoxHelper : public Component {
public:
    void SetBaner(bool togle) {
        if (!togle) MoxKit::hideBanner();
    }
    void SetReward(bool /*togle*/) {}
    void SetInter(bool /*togle*/) {}
};
