#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"

class AdsMediator;
class CanvasGroup;
class CustomButton;

/// The buttons of the progress screen, which hand over the level's progress item and go on.
class ScreenProgress : public Component, public IScreenElement {
public:
    enum class State { None, Next, Collect };

    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    void SetState(State state);

    void OnNext();
    void HandleOpenMechanic(bool isRewarded);
    /// Lets the end of the order go on.
    static void GoToNextLevel(bool isAdsDone);

    Ref<CustomButton> nextButton;
    Ref<CustomButton> collectButton;
    Ref<AdsMediator> adsMediator;

private:
    void OnCreate() override;

    Ref<CanvasGroup> canvasGroup;
    Tween fade;
};
