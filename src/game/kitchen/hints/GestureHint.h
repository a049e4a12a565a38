#pragma once

#include "game/core/screens/IScreenElement.h"

class CanvasGroup;

/// A hand that acts out a gesture. It always fades in, and fades out unless told to go at once.
class GestureHint : public Component, public IScreenElement {
public:
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    std::vector<Ref<CanvasGroup>> _canvasGroups;

private:
    bool isFadingOut = false;
};
