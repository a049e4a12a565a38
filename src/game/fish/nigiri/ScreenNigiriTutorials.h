#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"

class CanvasGroup;

/// Shows a new player to hold the finger down. Its overlays animate by themselves.
class ScreenNigiriTutorials : public Component, public IScreenElement {
public:
    /// With both overlays off.
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    /// Does nothing for a player who has pressed before.
    void ShowHoldToPlayTutorial();
    /// Also saves that it was seen.
    void HideHoldToPlayTutorial();
    bool IsHoldTutorialSkipped() const { return _isHoldTutorialSkipped; }
    bool IsSwipeTutorialSkipped() const { return _isSwipeTutorialSkipped; }

    Ref<CanvasGroup> _holdToPlayTutorial;
    /// Never shown: the machine cannot be steered.
    Ref<CanvasGroup> _swipeToPlayTutorial;

private:
    void HideOverlays();

    bool _isHoldTutorialSkipped = false, _isSwipeTutorialSkipped = false;
};
