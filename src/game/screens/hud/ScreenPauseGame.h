#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"

class UiButton;
class UiImage;

/// Stands over the frozen game, so all of its motion is in real time.
class ScreenPauseGame : public Component, public IScreenElement {
public:
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    void OnContinue();
    /// Abandons the level: the scene starts over from the save.
    void OnMenu();

    Ref<UiImage> background;
    Ref<Node> arrowMenuImage, arrowContinueImage, _title;
    Ref<UiButton> _menuButton, _continueButton;

protected:
    void OnCreate() override;

private:
    void Resume();

    bool holdsTime = false;
    Tween motion;
};
