#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"

class UiButton;

/// What the displays of ordinary and of bonus levels share: the home and pause buttons.
class GameplayDisplay : public Component, public IScreenElement {
public:
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    /// Abandons the level, as the pause screen's menu button does.
    void OnHomeButton();
    void OnPauseButton();
    Ref<Node> EmojiPosition() const { return emojiPosition; }

    Ref<UiButton> homeButton, _pauseButton;
    Ref<Node> emojiPosition;

protected:
    void OnCreate() override;
};
