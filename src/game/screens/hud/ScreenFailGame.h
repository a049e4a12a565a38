/*
 * A screen driven through Show and Hide, whose task Showing animates the linked parts in order.
 */
#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"

class UiButton;
class UiImage;
class UiText;

/// A failed level, with a button that starts it over.
class ScreenFailGame : public Component, public IScreenElement {
public:
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    void OnRestart();

    Ref<Node> levelNumberLent;
    Ref<UiText> levelNumberText;
    Ref<UiImage> background;
    // Showing scales both up from zero; cryLiquid is also switched on there and off again in Hide.
    Ref<Node> cryLiquid, arrowRestartImage;
    Ref<UiButton> restartButton;

protected:
    void OnCreate() override;

private:
    Task Showing();
};
