#pragma once

#include "engine/Core.h"

class PhaseProgressBar;
class PlayerRoll;
class RollOrder;
class RollingPhaseData;
class ScreenRollGameplay;
class XSystem;

namespace Phases::Rolling {

/// Runs one go down the track: makes the rig, the boost and the result, and ends the phase at the finish line.
class RollingPhase : public Component {
public:
    void Launch();
    void LaunchOrder(RollingPhaseData* rollingPhaseData);
    /// Destroys the phase, and takes back what it has changed outside its own tree.
    void Dismantle();

    ::PlayerRoll& PlayerRoll() const;
    ::XSystem& XSystem() const;
    ::RollOrder& RollOrder() const;
    bool IsCompleted() const { return _isCompleted; }
    /// Empty in the first moments, and on bonus levels.
    const Ref<::PhaseProgressBar>& PhaseProgressBar() const { return _phaseProgressBar; }

    Prefab<::PlayerRoll> playerRollPrefab;
    Prefab<::XSystem> xSystemPrefab;
    Prefab<::PhaseProgressBar> progressBarPrefab;

private:
    void OnLateUpdate() override;
    void CreatePlayer();
    void ShowScreen();
    void ActivateProgressBar(ScreenRollGameplay& screen);
    void ActivateKeysStash(ScreenRollGameplay& screen);
    void DeactivateKeyStash();
    void CheckForFinish();

    Ref<::PlayerRoll> _playerRoll;
    Ref<::XSystem> _xSystem;
    Ref<::RollOrder> _rollOrder;
    bool _isCompleted = false;
    Ref<::PhaseProgressBar> _phaseProgressBar;
};

}  // namespace Phases::Rolling
