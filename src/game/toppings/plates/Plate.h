#pragma once

#include "engine/Core.h"

class Animator;
class PlateRewardEffect;

namespace Inventory {
class Item;
}

namespace Game {

class PlateSwitchPhase;

/// A plate of the plate choice: it waits on the shelf, drops onto the table, and if chosen carries the dish.
class Plate : public Component {
public:
    /// Seconds from the shelf to the table.
    static inline float& DropSpeed = RunStatic<float>(0.2f);
    static inline float& DropAnimationSpeed = RunStatic<float>(1.f);
    /// 0 and 1 name the two landings; any other lands without one.
    static inline int& DropAnimationType = RunStatic<int>(0);
    /// True while any plate drops.
    static inline bool& IsInAction = RunStatic<bool>(false);

    /// Where the sauce dishes go.
    const std::vector<Ref<Node>>& SouceTransforms() const { return _soucePositions; }
    Node& BoostDisplayTransform() const { return *_boostDisplayTransform; }
    Vec3 StartPosition() const { return _startPosition; }
    /// Whether it is still to be unlocked by an advert.
    bool IsByReward() const { return _isByReward; }
    void SetIsByReward(bool isByReward);
    /// Whether it belongs to the front group of the shelf.
    bool IsByIdle() const { return _isByIdle; }
    void SetIsByIdle(bool isByIdle) { _isByIdle = isByIdle; }
    bool IsInGrip() const { return _isInGrip; }
    void SetIsInGrip(bool isInGrip);

    void LaunchPlate(Node& endPoint, PlateSwitchPhase& plateSwitchPhase);
    /// Takes the present pose as the one from which it drops.
    void UpdatePosition();
    /// Poses it between the shelf, at 0, and the table, at 1.
    void UpdateState(float t);

    /// Drops it onto the table.
    void PackToTable(Action OnCompleteAction);
    /// Hops to a place on the shelf.
    Tween DoMoveToPosition(Vec3 position, float delay, Action OnComplete = {});
    /// Shrinks away from the table and grows again at a place on the shelf.
    Tween DoTablePlateBack(Vec3 position);
    /// Follows a path back to the shelf, undoing its drop on the way.
    Tween DoMoveBack(std::vector<Vec3> backPath, float duration, Curve ease, Action OnComplete);
    /// Takes back a drop that has got as far as `t`.
    void BackToPolka(float t);
    /// Makes the Next button speak for this plate.
    void Select();
    /// A plate looks the same whether it is the active one or not.
    void SetAsActive() {}
    void SetAsInactive() {}

    /// Keeps this plate, unlocking it if it is a reward. Ignored unless it rests on the table.
    void OnClickNext();
    void AddRewardPlateToInventory();

    const Inventory::Item* asset = nullptr;
    std::string plateAdRewardName;
    /// Its size on the shelf and on the table.
    float _minScale = 1;
    float _maxScale = 1;
    Curve _scaleCurve;
    /// The arc of the drop, times `_curveStrength`.
    Curve _yCurve;
    float _curveStrength = 1;
    Ref<PlateRewardEffect> _rewardDisplay;
    std::vector<Ref<Node>> _soucePositions;
    Ref<Node> _boostDisplayTransform;

private:
    void OnCreate() override;
    void TurnAndScale(float t);
    void Land();
    void SettleOnShelf();
    void SetUpNextButton();

    Quat _startRotation;
    Vec3 _startPosition;
    Ref<Node> _endPoint;
    Ref<PlateSwitchPhase> _plateSwitch;
    Ref<Animator> _animator;
    bool _isInGrip = false;
    bool _isOnTable = false;
    bool _isByReward = false;
    bool _isByIdle = false;
    /// Whether this drop has sent the plate before it away.
    bool hasClearedTable = false;
    /// How far the drop has got.
    float t1 = 0;
    Tween moveTweener;
};

}  // namespace Game
