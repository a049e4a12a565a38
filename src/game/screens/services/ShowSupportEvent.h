#pragma once

#include "engine/Core.h"
#include "game/core/settings/IButtonSettingElement.h"

namespace MoxUI {

/// The settings button that opens the support page.
class ShowSupportEvent : public Component, public IButtonSettingElement {
public:
    void OnShowSupport();
    void OnClick() override {}
    void SettingsEnabled(bool) override {}

    bool _isAnimated = true;

protected:
    void OnStart() override;
};

}  // namespace MoxUI
