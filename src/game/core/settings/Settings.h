#pragma once

#include "engine/Core.h"

class UiButton;

/// The drop-down column of setting buttons. Each button has a `CanvasGroup` and an `IButtonSettingElement`, and rests
/// at local y 0 while the column is open.
class Settings : public Component {
public:
    /// Closes the column at once, and hands the saved sound switch to the audio.
    void SetSettingsButtons();
    /// Opens or closes the column; ignored while it moves.
    void ToushSettings();
    /// Moves one button, and then the rest after it.
    void MoveEllement(int indexMove);

    /// From the settings button outwards.
    std::vector<Ref<UiButton>> buttons;
    Ref<UiButton> settingsButton;
    /// Seconds for each button.
    float timeAnimate = 0.01f;

protected:
    void OnStart() override;

private:
    void OnElementMoved();

    bool isSettingsOpened = false;
    bool isInSettingsAnimation = false;
    int index = 0;
};

/// The little bounce with which the settings' buttons answer a click.
void PunchSettingButton(Node& button);
