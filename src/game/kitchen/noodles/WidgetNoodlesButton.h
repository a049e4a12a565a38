#pragma once

#include "game/core/screens/IScreenElement.h"

class CustomButton;

/// The Next button of the noodle press, which comes a little after it is asked for.
class WidgetNoodlesButton : public Component, public IScreenElement {
public:
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    CustomButton& NextButton() const;

    /// It starts at scale zero.
    Ref<CustomButton> nextButton;

private:
    Tween scaling;
};
