#pragma once

#include "game/core/save/PlayerData.h"
#include "game/kitchen/hints/GestureHint.h"

/// Shows that the press is held and steered.
class WidgetTutorialNoodles : public GestureHint {
public:
    void Show(bool immediately) override {
        PlayerData::Instance().tutorials.Value().isShowedNoodles = true;
        GestureHint::Show(immediately);
    }
};
