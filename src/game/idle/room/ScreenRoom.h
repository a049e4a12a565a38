#pragma once

#include "engine/Core.h"
#include "game/core/controls/CustomButton.h"
#include "game/core/screens/IScreenElement.h"

/// The idle restaurant's screen.
class ScreenRoom : public Component, public IScreenElement {
public:
    void Show(bool) override { Self().SetActive(true); }
    void Hide(bool) override { Self().SetActive(false); }

    /// Brings up the hint that leads to the city.
    Task Chek() { co_return; }

    Ref<CustomButton> backButton;
};
