#pragma once

#include "engine/Core.h"
#include "game/core/controls/CustomButton.h"
#include "game/core/screens/IScreenElement.h"

/// The city's screen.
class ScreenCity : public Component, public IScreenElement {
public:
    void Show(bool) override { Self().SetActive(true); }
    void Hide(bool) override { Self().SetActive(false); }

    Ref<CustomButton> _backButton;
};
