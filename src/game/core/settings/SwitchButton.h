#pragma once

#include "engine/Core.h"
#include "game/core/settings/IButtonSettingElement.h"

class UiImage;

/// A button of the settings column that toggles a saved setting.
class SwitchButton : public Component, public IButtonSettingElement {
public:
    void OnClick() override;
    void SettingsEnabled(bool isSettingsOpened) override;

    /// Shown over the button while the setting is off.
    Ref<UiImage> offMarker;

protected:
    void OnStart() override;
    virtual bool IsOn() const = 0;
    /// Changes the setting without saving it.
    virtual void Switch(bool on) = 0;
};

/// Governs both the effects and the music.
class SoundButton : public SwitchButton {
    bool IsOn() const override;
    void Switch(bool on) override;
};

class VibrationButton : public SwitchButton {
    bool IsOn() const override;
    void Switch(bool on) override;
};
