#pragma once

#include "game/core/controls/CustomButton.h"

/// A one-shot button that may show an interstitial advert before it acts.
class NextButton : public CustomButton {
public:
    void OnPointerClick(const PointerEvent& eventData) override;
};
