#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"

/// The pause screen.
class ScreenPauseGame : public Component, public IScreenElement {
public:
    void Show(bool) override { Self().SetActive(true); }
    void Hide(bool) override { Self().SetActive(false); }

    void OnContinue() {}
};
