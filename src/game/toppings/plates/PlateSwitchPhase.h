#pragma once

#include <deque>

#include "engine/Core.h"
#include "game/core/order/IOrder.h"

class Camera;
class PlateRewardBoostDisplay;

namespace Game {

class Plate;

/// The plate choice. Each tap drops the front plate of the shelf onto the table, and sends the one that lay there to
/// the back of the row.
class PlateSwitchPhase : public Component, public IOrder {
public:
    bool IsAccount() const override { return true; }
    OrderPhaseType PhaseType() const override { return OrderPhaseType::Plates; }
    /// 60 when a reward plate was on offer and none was taken, else 100.
    int GetResult() override;

    void Launch();
    void OnMouseDownHandler();
    /// False with no plate on the table, while one drops, and once the choice is made.
    bool AcceptsNext() const;
    /// Keeps the plate on the table and ends the phase.
    void NextStage(bool isAfterReward);
    /// Sends the front plate along the back path to the end of the row, without dropping it.
    void SwitchPlateToEnd();

    // A dropping plate calls these, in this order.
    void HideTablePlate();
    void DequeueActivePlate();
    void UpdateActivePlate(Plate& plate);
    void OnMouseUpInGripProcess();

    void UpdateTablePlate(Plate& plate);
    /// Where the front slot shows on the screen.
    Vec2 CallculatePosition() const;

    /// The shelf.
    Node& Polka() const { return *_polka; }
    bool IsPolkaOverFlowed() const { return _plates.size() > _platePositions.size(); }
    /// Empty when the row is.
    Ref<Plate> FirstPlateInQueue() const { return _platesInPolka.empty() ? Ref<Plate>() : _platesInPolka.front(); }
    /// True while the row moves.
    bool IsInAction() const { return _isInAction; }
    void SetIsInAction(bool isInAction) { _isInAction = isInAction; }
    bool IsStageActive() const { return _isStageActive; }

    Prefab<PlateRewardBoostDisplay> _plateRewardDisplayPrefab;
    Ref<Camera> _camera;
    /// Where a plate lands.
    Ref<Node> _plateSelectPosition;
    Ref<Node> _polka;
    /// The shelf's slots, front first.
    std::vector<Ref<Node>> _platePositions;
    std::vector<Ref<Node>> _backPathPoints;
    float _hideDuration = 0.5f;
    Curve _hideCurve;
    float _delayBetweenJumps = 0.1f;
    /// What a reward plate multiplies the order's money by, with one plate in the front group, with two, and so on.
    std::vector<float> _boostMultipEffects;

private:
    void SetPlates();
    void LaunchPlates();
    void PlaceOnShelf(const Plate& original);
    Task DropFirstPlate();
    void DropFrontPlate();
    void ShowBoost(Plate& plate);
    void HideBoost();
    Plate* ShowFirstHiddenPlate();
    /// Has the visible plates hop to the front, and answers how many slots they fill.
    int CloseUpRow(int mostSlots);
    void OnSentToEnd();
    Vec3 Slot(int index) const { return _platePositions.at(index)->Position(); }
    int LastSlot() const { return int(_platePositions.size()) - 1; }

    /// The templates of this run.
    std::vector<Ref<Plate>> _plates;
    bool hasRewardPlate = false;
    float _currentBoostEffect = 2;
    /// The row, front first. The plate on the table is not in it.
    std::deque<Ref<Plate>> _platesInPolka;
    std::vector<Ref<Plate>> _allSpawnedPlates;
    /// The one that landed last.
    Ref<Plate> _activePlate;
    Ref<Plate> _tablePlate;
    /// The slot to which the plate on the table goes back.
    int _lastPlateTransformId = 0;
    Ref<PlateRewardBoostDisplay> _plateRewardBoostDisplay;
    bool _isInAction = false;
    bool _isStageActive = false;
    bool _isAfterReward = false;
};

}  // namespace Game
