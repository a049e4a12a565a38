/*
 * Turns its node on and off at once, whatever flag Show and Hide are given, and holds the back
 * button.
 */
#pragma once

#include "engine/Core.h"
#include "game/core/controls/CustomButton.h"
#include "game/core/screens/IScreenElement.h"

/// The shop.
class ScreenInventory : public Component, public IScreenElement {
public:
    void Show(bool) override { Self().SetActive(true); }
    void Hide(bool) override { Self().SetActive(false); }

    Ref<CustomButton> backButton;
};
