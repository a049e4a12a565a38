#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"

class CustomButton;

/// Announces the kitchen. Its node carries a canvas group.
class ScreenKitchenUnlocked : public Component, public IScreenElement {
public:
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    void OnCollectClick();

    Ref<CustomButton> collectButton;
};
