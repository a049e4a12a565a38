#pragma once

#include "engine/Core.h"

class ComplexSurface;
class PlayerRoll;

/// A gate at which the roll is lifted into the stash, and a fresh one is dropped.
class RollGateChanger : public Component {
public:
    void SetPlayerRoll(PlayerRoll& playerRoll);
    void RegisterSurfaceAndOffset(ComplexSurface& surface, float offsetPositionZ);
    /// Stands at the registered offset behind the registered sheet.
    void UpdatePositionTo();

private:
    void OnUpdate() override;
    Task Changing();

    bool isChanged = false;
    Ref<ComplexSurface> _surface;
    float _offsetPositionZ = 0;
    Ref<PlayerRoll> _playerRoll;
};
