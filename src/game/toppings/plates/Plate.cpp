/*
 * Moves a plate between its place on the shelf and the table, and ties the Next button to it.
 * LaunchPlate stores the start pose and the end point, and UpdateState poses the plate anywhere
 * between them. PackToTable runs that from 0 to 1, has the phase clear the table shortly before
 * the end, then lands the plate and calls back. Movements that end in SettleOnShelf take the new
 * pose as the start of the next drop. The flag IsInAction is shared by all plates, so one drop
 * blocks taps for the whole row.
 */
#include "game/toppings/plates/Plate.h"

#include "engine/animation/Animator.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/inventory/Database.h"
#include "game/core/order/GameStash.h"
#include "game/core/screens/UIScreens.h"
#include "game/progression/ItemAnalytics.h"
#include "game/toppings/plates/PlateRewardEffect.h"
#include "game/toppings/plates/PlateSwitchPhase.h"
#include "game/toppings/plates/ScreenPlateSwitch.h"

namespace Game {
namespace {

/// The share of a drop after which the plate on the table makes way.
constexpr float MakeWayShare = 0.85f;
constexpr float HopSeconds = 0.2f, HopHeight = 2;
constexpr float ShrinkSeconds = 0.2f, GrowSeconds = 0.3f;
constexpr float UndoSeconds = 0.2f, UndoShareOfPath = 0.9f;
constexpr float SecondsBetweenKnocks = 0.25f;

}  // namespace

void Plate::OnCreate() {
    _animator = Self().Require<Animator>();
}

void Plate::SetIsByReward(bool isByReward) {
    _isByReward = isByReward;
    if (_rewardDisplay) _rewardDisplay->Self().SetActive(isByReward);
}

void Plate::SetIsInGrip(bool isInGrip) {
    _isInGrip = isInGrip;
    _animator->SetBool("ingripp", isInGrip);
}

void Plate::LaunchPlate(Node& endPoint, PlateSwitchPhase& plateSwitchPhase) {
    UpdatePosition();
    _endPoint = endPoint;
    _plateSwitch = plateSwitchPhase;
    UpdateState(0);
}

void Plate::UpdatePosition() {
    _startPosition = Self().Position();
    _startRotation = Self().Rotation();
    t1 = 0;
}

void Plate::UpdateState(float t) {
    TurnAndScale(t);
    const Vec3 arc = Vec3::Up * (_curveStrength * _yCurve.Evaluate(t));
    Self().SetPosition(Vec3::Lerp(_startPosition, _endPoint->Position(), t) + arc);
}

void Plate::TurnAndScale(float t) {
    t1 = t;
    Self().SetRotation(Quat::Lerp(_startRotation, _endPoint->Rotation(), t));
    Self().SetLocalScale(Math::Mix(_minScale, _maxScale, _scaleCurve.Evaluate(t)));
}

void Plate::PackToTable(Action OnCompleteAction) {
    IsInAction = true;
    hasClearedTable = false;
    moveTweener = Tween::Progress(this, DropSpeed, [this](float t) {
        UpdateState(t);
        // The early return covers the first 85 per cent of the drop. After that, exchange lets the
        // first update through and stops later ones, so the old plate is sent away once per drop.
        if (t <= MakeWayShare || std::exchange(hasClearedTable, true)) return;
        _plateSwitch->HideTablePlate();
        _plateSwitch->SetIsInAction(false);
    });
    moveTweener.OnComplete(this, [this, OnCompleteAction] {
        Land();
        if (OnCompleteAction) OnCompleteAction();
    });
}

// This runs before the callback given to PackToTable, so the phase already sees this plate as the
// active one when it updates the row.
void Plate::Land() {
    VibrationInitiator::Instance().AmountOfQuickVibrate(2, SecondsBetweenKnocks);
    // The phase compares the front of the row with the active plate. Were this plate made active
    // first, it would be removed here, and the landing callback would then take the plate behind
    // it.
    _plateSwitch->DequeueActivePlate();
    _plateSwitch->UpdateActivePlate(*this);

    _animator->SetSpeed(DropAnimationSpeed);
    if (DropAnimationType == 0) _animator->SetTrigger("droptable");
    if (DropAnimationType == 1) _animator->SetTrigger("droptable1");

    _isOnTable = true;
    Self().SetParent(_plateSwitch);
    IsInAction = false;
    // The button's look depends on _isOnTable, so this has to follow the assignment above.
    SetUpNextButton();
}

Tween Plate::DoMoveToPosition(Vec3 position, float delay, Action OnComplete) {
    // The hop passes 2 above the midpoint: between two places at height 1 it peaks around 3.
    const Vec3 top = (Self().Position() + position) / 2 + Vec3::Up * HopHeight;
    return Tween::Path(this, {top, position}, HopSeconds).Delay(delay).OnComplete(this, [this, OnComplete] {
        SettleOnShelf();
        _animator->SetTrigger("dropOnPolka");
        if (OnComplete) OnComplete();
    });
}

Tween Plate::DoTablePlateBack(Vec3 position) {
    // The plate changes place while its scale is 0, so the jump from table to shelf is not seen.
    // Only when it has grown again does the phase accept another tap, and if there are more plates
    // than slots it is then hidden.
    return Tween::Scale(this, 0, ShrinkSeconds).OnComplete(this, [this, position] {
        Self().SetRotation(_startRotation).SetPosition(position);
        Self().SetParent(_plateSwitch->Polka());
        Tween::Scale(this, _minScale, GrowSeconds).OnComplete(this, [this] {
            _plateSwitch->SetIsInAction(false);
            if (_plateSwitch->IsPolkaOverFlowed()) Self().SetActive(false);
        });
    });
}

Tween Plate::DoMoveBack(std::vector<Vec3> backPath, float duration, Curve ease, Action OnComplete) {
    moveTweener.Kill();
    // Only turn and scale are undone here, because the path below sets the position. They finish
    // first: a duration of 0.5 seconds gives them 0.45.
    moveTweener = Tween::Value(this, t1, 0.f, duration * UndoShareOfPath, [this](float t) { TurnAndScale(t); });
    return Tween::Path(this, std::move(backPath), duration).Ease(ease).OnComplete(this, [this, OnComplete] {
        SettleOnShelf();
        // Called without a check, so the caller must pass a callback.
        OnComplete();
    });
}

void Plate::BackToPolka(float t) {
    Tween::Value(this, t, 0.f, UndoSeconds, [this](float share) { UpdateState(share); }).OnComplete(this, [this] {
        SettleOnShelf();
        IsInAction = false;
    });
}

void Plate::SettleOnShelf() {
    UpdatePosition();
    _isOnTable = false;
    Self().SetParent(_plateSwitch->Polka());
}

void Plate::Select() {
    if (!_plateSwitch->IsStageActive()) return;
    if (!_isOnTable) {
        SetIsInGrip(true);
        _plateSwitch->UpdateActivePlate(*this);
    }
    SetUpNextButton();
}

void Plate::SetUpNextButton() {
    using enum ScreenPlateSwitch::TypeButton;
    // Being off the table outweighs the reward: a reward plate still on the shelf gives an
    // inactive button, not an advert one.
    const auto look = !_isOnTable ? Inactive : _isByReward ? Ads : Active;
    UIScreens::Instance().GetElement<ScreenPlateSwitch>()->SetNextButtonAs(look, plateAdRewardName,
                                                                           [self = Ref(*this)] {
                                                                               if (self) self->OnClickNext();
                                                                           });
}

void Plate::OnClickNext() {
    // The handler stays bound to the plate that set it, so a press counts only while that plate is
    // the one recorded as chosen.
    if (!_plateSwitch->AcceptsNext() || GameStash::Plate.Get() != this) return;
    if (!_isByReward) return _plateSwitch->NextStage(false);

    Log::Info("Reward: {}", plateAdRewardName);
    SetIsByReward(false);
    // The order moves on first. The advert has been watched, so the plate is the player's whatever that does, and
    // it reaches the save in the same step.
    try {
        _plateSwitch->NextStage(true);
    } catch (...) {
        AddRewardPlateToInventory();
        throw;
    }
    AddRewardPlateToInventory();
}

void Plate::AddRewardPlateToInventory() {
    Database& database = Database::Instance();
    // An owned plate is neither tracked nor granted again, so a repeated call is harmless.
    if (database.IsOwned(asset)) return;
    ItemAnalytics::TrackGain(*asset, MoxKit::ItemSource::Ads, "plates_stand");
    Log::Info("{} SAVED!", asset->name);
    database.Grant(asset);
}

}  // namespace Game
