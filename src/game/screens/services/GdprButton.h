#pragma once

#include "engine/Core.h"
#include "game/core/settings/IButtonSettingElement.h"

/// The settings button that withdraws the privacy consent. It shows only where consent rules apply.
class GdprButton : public Component, public IButtonSettingElement {
public:
    void OnClick() override;
    void SettingsEnabled(bool isSettingsOpened) override;

protected:
    void OnStart() override;
};
