#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"
#include "game/core/screens/UIScreens.h"

/// Offers the tips at the end of a day.
class ScreenTeabankPopup : public Component, public IScreenElement {
public:
    void Show(bool) override { UIScreens::Instance().NextSquension(TypeScreen::TEABANK_SCREEN); }
    void Hide(bool) override { Self().SetActive(false); }
};
