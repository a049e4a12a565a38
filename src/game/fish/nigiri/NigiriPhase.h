#pragma once

#include "engine/physics/Layers.h"
#include "game/core/order/IOrder.h"

class ExtruderMachine;
class ExtruderShapeData;
class NigiriLevel;
class NigiriPlate;
class PhaseProgressBar;

/// Pressing rice over a course of beds, one tube to each.
class NigiriPhase : public Component, public IOrder {
public:
    bool IsAccount() const override { return true; }
    OrderPhaseType PhaseType() const override { return OrderPhaseType::Nigiri; }
    /// The mean of the beds, as it was at most half a second ago.
    int GetResult() override;

    void Prepare(const Node& levelPrefab);
    void Launch();
    void SetupShapeData(std::shared_ptr<::ExtruderShapeData> extruderShapeData);
    void CalculateResult();
    /// Answers the tube that has just been laid, on the bed nearest to the machine.
    void CheckPerfect();

    Node& EffectCreatePoint() const { return *_effectCreatePoint; }
    /// Null before the phase has begun.
    const ::ExtruderShapeData* ExtruderShapeData() const { return _extruderShapeData.get(); }

    Ref<ExtruderMachine> extruderMachine;
    Ref<NigiriLevel> level;
    /// The hopper, and the nozzle.
    Ref<Node> _effectSpawnPoint, _effectCreatePoint;
    Prefab<PhaseProgressBar> _phaseProgressBarPrefab;
    /// The layer of the beds.
    LayerMask _layerMask;

private:
    void OnUpdate() override;
    Task Stop();
    /// Null on a course without beds.
    NigiriPlate* NearestPlate() const;

    bool isLaunch = false;
    bool _isOverPlate = false;
    std::shared_ptr<::ExtruderShapeData> _extruderShapeData;
    Ref<PhaseProgressBar> _phaseProgressBar;
    int result = 0;
    double lastCalcualteResult = 0;
};
