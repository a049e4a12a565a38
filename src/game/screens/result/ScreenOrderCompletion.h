#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"
#include "game/core/screens/UIScreens.h"

/// The order's result.
class ScreenOrderCompletion : public Component, public IScreenElement {
public:
    void Show(bool) override { UIScreens::Instance().NextSquension(TypeScreen::ORDER_RESULT); }
    void Hide(bool) override { Self().SetActive(false); }

    void BoostedByPlate(float) {}
    void Clear() {}
};
