#pragma once

#include "game/rolling/rig/BezierBase.h"

class CameraTarget;
class LevelObject;
class Roll;
class RollMover;
class RollingPhaseData;
class Sticks;

/// The rig that runs down the track, carrying the roll, the chopsticks and the camera's follower.
class PlayerRoll : public Component {
public:
    static constexpr float MinHeightPosition = 0;

    /// Goes back to the track's start, with nothing stashed.
    void Reset(const ::RollingPhaseData& rollingPhaseData);
    /// Flies the camera in, then drops the first roll.
    void Launch(::RollingPhaseData& rollingPhaseData);
    void DropRoll() { StartTask(Dropping()); }
    /// Lifts the present roll into the stash.
    void PickupRoll() { StartTask(PickingUp()); }
    void Stop();
    void DestroyRoll();

    /// Null when the rig has none.
    RollMover* Mover() const;
    CameraTarget& CameraFollower() const;
    ::RollingPhaseData& RollingPhaseData() const;
    LevelObject& CurrentRollLevelObject() const;
    float MaxHeightPosition() const { return maxHeightPosition; }
    /// From the start of a pick-up until the next roll has landed.
    bool IsInPickUpProcess() const { return _inPickUpProcess; }
    const std::vector<Ref<::Roll>>& StashRolls() const { return stashRolls; }
    /// Over the present roll and the stashed ones.
    float TotalLenghtGoodSurfaces() const;
    float TotalLenghtBadSurfaces() const;

    Prefab<::Roll> rollPrefab;
    /// The filling used when the phase names none.
    Prefab<> innerIngraident;
    /// Both paths end where the roll rides.
    BezierBase pathDrop, pathPickup;
    Ref<Sticks> sticksDrop, sticksPickup;
    /// The height at which the rig hovers.
    float maxHeightPosition = 1;

    Ref<::Roll> Roll;
    bool IsRuning = false;
    float startZPosition = 0;

private:
    void OnCreate() override;
    void GoToStart(const ::RollingPhaseData& rollingPhaseData);
    void InitializeRollGates();
    float SumOverRolls(float (::Roll::*length)() const) const;
    Task Launching();
    Task Dropping();
    Task PickingUp();

    Ref<::RollingPhaseData> _rollingPhaseData;
    std::vector<Ref<::Roll>> stashRolls;
    bool _inPickUpProcess = false;
};
