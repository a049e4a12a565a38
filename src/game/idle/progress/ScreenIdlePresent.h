#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"

/// Unwraps a present that the restaurant has earned.
class ScreenIdlePresent : public Component, public IScreenElement {
public:
    void Show(bool immediately) override { Show(immediately, false); }
    void Show(bool, bool) { Self().SetActive(true); }
    void Hide(bool) override { Self().SetActive(false); }
};
