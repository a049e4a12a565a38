#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"

class LocalizationText;

/// The header strip: the level's number, or the title of a reward guest's level.
class WidgetProgressBar : public Component, public IScreenElement {
public:
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    Ref<Node> levelRoot, vipGuestRoot;
    Ref<LocalizationText> levelLabel;

private:
    Tween SlideTo(float y);

    Tween slide;
};
