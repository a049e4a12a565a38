#pragma once

#include "engine/Core.h"

/// The tips jar on an order table.
class TeaBank : public Component {
public:
    static inline bool& isBankNeeded = RunStatic<bool>(true);

    void TrackRewardedOffer() {}
    void AnimateBankAppear() { Self().SetActive(true); }
};
