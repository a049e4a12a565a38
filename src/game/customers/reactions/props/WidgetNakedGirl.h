#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"

class CanvasGroup;
class UiImage;

/// Shows the photo that the posing guest has taken.
class WidgetNakedGirl : public Component, public IScreenElement {
public:
    /// Fades in, whether immediately or not.
    void Show(bool immediately) override;
    void Hide(bool immediately) override;
    UiImage& PhotoRawImage() const;

    Ref<CanvasGroup> _canvasGroup;
    Ref<UiImage> _photoRawImage;

private:
    Tween fade;
};
