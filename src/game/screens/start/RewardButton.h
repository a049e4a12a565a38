#pragma once

#include "game/screens/start/StartLevelButton.h"

class RectTransform;

/// The take button of an offer that also starts a level. It pulses and shines until it is pressed, and acts at once.
class RewardButton : public StartLevelButton {
public:
    void Active() override;
    void ResetState() override;

    /// The shine that sweeps across the button.
    Ref<RectTransform> blink;

protected:
    Task Press() override;

private:
    Task Pulsing();
    Task Blinking();
};
