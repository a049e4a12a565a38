#pragma once

#include "game/core/save/PlayerData.h"
#include "game/kitchen/hints/GestureHint.h"

/// Shows that the kettle pours while the screen is held.
class WidgetTutorialSoup : public GestureHint {
public:
    void Show(bool immediately) override {
        PlayerData::Instance().tutorials.Value().isShowedSoup = true;
        GestureHint::Show(immediately);
    }
};
