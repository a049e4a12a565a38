#pragma once

#include "engine/Core.h"
#include "engine/ui/Sprite.h"

class StarDisplay;
class UiButton;
class WidgetRateUs;

/// Another row of stars for the rate-us popup, which opens the store page as soon as enough of them are lit.
class StarSwitcherDisplay : public Component {
public:
    /// Lights the stars up to and including this index.
    void UpdateStars(int length);
    /// Opens the store page if that index is high enough, and leaves the popup open.
    void QuickOpenUrl(int length) const;
    void OpenUrl();
    void Close();

    int _starsLimit = 3;
    SpritePtr _lightStar, _darkStar;
    Ref<UiButton> _rateButton;
    Ref<WidgetRateUs> widgetRateUs;
    std::vector<Ref<StarDisplay>> _starButtons;

protected:
    void OnCreate() override;

private:
    bool IsHighEnough(int length) const { return length >= _starsLimit - 1; }
};
