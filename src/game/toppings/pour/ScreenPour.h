#pragma once

#include "engine/Core.h"
#include "game/core/controls/CustomButton.h"
#include "game/core/screens/IScreenElement.h"

/// The screen of the pour mini-games: a hint, and the Next button to which the running phase gives its action.
class ScreenPour : public Component, public IScreenElement {
public:
    void Show(bool immediately) override;
    /// Also clears away the food that missed the dish.
    void Hide(bool immediately) override;

    CustomButton& NextButton() const { return *nextButton; }
    /// Where the salad phase puts its own bar.
    Node& SalatAnchor() const { return *salatAnchor; }

    Ref<UiImage> holdtoPour;
    Ref<Node> finger;
    Ref<CustomButton> nextButton;
    Ref<Node> salatAnchor;

private:
    Task ShowHint();

    Tween buttonTween;
};
