#pragma once

#include "game/screens/hud/GameplayDisplay.h"

class LocalizationText;
class RectTransform;

/// The display of a bonus level, with its title.
class ScreenBonusGameplay : public GameplayDisplay {
public:
    void Show(bool immediately) override;
    /// Sweeps the title across the screen on its strip, and then drops it into the header.
    Task Intro();

    Ref<RectTransform> strip, stripBonusLevelText, bonusLevelText;
    std::string vipGuestLocalization, bonusLevelLocalization;
    Ref<LocalizationText> label0, label1;
};
