#pragma once

#include "engine/Core.h"
#include "game/core/level/Runtime.h"
#include "game/core/screens/IScreenElement.h"
#include "game/core/screens/UIScreens.h"

/// The start screen.
class ScreenStartGame : public Component, public IScreenElement {
public:
    void Show(bool) override { Self().SetActive(true); }
    void Hide(bool) override { Self().SetActive(false); }

    void OnTapToStart() {
        UIScreens::Instance().GoToScreen(TypeScreen::GAME_HUD);
        Runtime::Instance().StartLevel();
    }
    void OnUpgradeRoom() {}
};
