/*
 * Shows and hides by switching its node, with no regard to the flag passed, and holds the back
 * button.
 */
#pragma once

#include "engine/Core.h"
#include "game/core/controls/CustomButton.h"
#include "game/core/screens/IScreenElement.h"

/// The league table.
class ScreenLeaderBoard : public Component, public IScreenElement {
public:
    void Show(bool) override { Self().SetActive(true); }
    void Hide(bool) override { Self().SetActive(false); }

    Ref<CustomButton> backButton;
};
