#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"

class CanvasGroup;
class CustomButton;

/// Asks for a rating. A high one opens the store page and is thanked; a low one just closes the popup.
class WidgetRateUs : public Component, public IScreenElement {
public:
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    void SetRate(int count);
    void OnRateUS();
    void OnClose() { Hide(false); }

    /// The first child of each is its lit picture.
    std::vector<Ref<CustomButton>> stars;
    /// The rate button, and the grey one that stands in for it until stars are chosen.
    Ref<CustomButton> activeButton, disableButton;
    Ref<CustomButton> closeButton;
    Ref<Node> logoRT, logoTextRT, thanksImageRT;
    /// What makes way for the thanks.
    Ref<Node> rewardPanelRT;

protected:
    void OnCreate() override;

private:
    void LightStars(int count);
    Task Showing();
    Task Thanking();

    Ref<CanvasGroup> canvasGroup;
    int starsCount = 0;
    Tween scaling;
};
