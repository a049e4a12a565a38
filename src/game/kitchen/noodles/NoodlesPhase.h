#pragma once

#include "game/core/order/IOrder.h"
#include "game/kitchen/hints/HoldReminder.h"
#include "game/kitchen/noodles/NoodleData.h"

class LevelCrystal;
class LevelKey;
class Mover;
class NoodlesMachine;
class PhaseProgressBar;

namespace Inventory {
class Item;
}

/// Fills the dish with noodles. The result is the zone in which the gauge ends.
class NoodlesPhase : public Component, public IOrder {
public:
    /// Null keeps the phase's own kind.
    void SetNoodleForm(NoodleDataPtr form);
    /// Null stands for the default press.
    void Launch(const NoodlesMachine* noodlesMachinePrefab);
    /// Takes the press away and goes on to the next phase, once.
    void OnComplete();

    bool IsAccount() const override { return true; }
    OrderPhaseType PhaseType() const override { return OrderPhaseType::Noodles; }
    int GetResult() override;

    Inventory::Item* MechanicPresent() const { return mechanicPresent; }

    Inventory::Item* mechanicPresent = nullptr;
    Prefab<NoodlesMachine> defaultNoodlesMachinePrefab;
    NoodleDataPtr noodleData;
    Ref<Mover> mover;
    /// How far the press may be dragged from the middle of the dish.
    float boundingSphereRadiusPlate = 5;
    /// How far from the middle of the gauge the key and the crystal may float.
    float pickUpSpread = 2;
    Prefab<PhaseProgressBar> _phaseProgressBarPrefab;
    Prefab<LevelCrystal> levelCrystalPrefab;
    HoldReminder reminder;

private:
    void OnUpdate() override;
    void OnDestroy() override;
    void CreateMachine(const NoodlesMachine& machinePrefab);
    void ActivateMover();
    Task ShowBarAndPickUps();
    void LaunchTutorial();
    void ShowGoodEmojis();

    Ref<PhaseProgressBar> _phaseProgressBar;
    Ref<NoodlesMachine> noodlesMachine;
    bool isCompleted = false;
    Ref<LevelKey> _levelKey;
    Ref<LevelCrystal> levelCrystal;
    /// Good emojis still to show.
    int smilesCount = 3;
};
