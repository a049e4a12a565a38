#pragma once

/// A button of the settings column.
class IButtonSettingElement {
public:
    virtual ~IButtonSettingElement() = default;

    virtual void OnClick() = 0;
    /// Called as the button starts to move, with the state that the column is leaving.
    virtual void SettingsEnabled(bool isSettingsOpened) = 0;
};
