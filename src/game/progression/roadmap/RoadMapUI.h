#pragma once

#include "engine/Core.h"

class LocalizationText;
class UiImage;

/// The day's number, on a badge whose colour follows the restaurant's bar.
class RoadMapUI : public Component {
public:
    Ref<UiImage> DayDisplayBackground() const { return _dayDisplayBackground; }

    Ref<UiImage> _dayDisplayBackground;
    Ref<LocalizationText> _dayDisplayText;
    /// One for each level of the bar.
    std::vector<Color> _backgroundColors;

private:
    void OnEnable() override;
};
