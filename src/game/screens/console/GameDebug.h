#pragma once

#include "engine/Core.h"

/// Opens and closes the developer console: three fingers, or the key C.
class GameDebug : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;

    bool isShow = false;
    /// In real time, so that the console also closes over a paused game.
    double lastSwitchTime = -Math::Infinity;
};
