/*
 * Turns swipes into the folding of the box, one update at a time. OnUpdate reads the gesture and
 * picks a drive from the drag or the flick; MakeWokByValue spends it on the wall or flap in hand.
 * Progress is kept per side, and running past either end of it moves `_borderId` or `_capId` to a
 * neighbour. Folding starts only after LaunchTransformer and stops when the last flap is down.
 */
#include "game/kitchen/box/WokTransformer.h"

#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/screens/UIScreens.h"
#include "game/kitchen/box/WidgetTutorialWokOpen.h"
#include "game/kitchen/box/WokIK.h"
#include "game/kitchen/box/WokSurvingPhase.h"

namespace {

constexpr float LaunchDelay = 1;
/// The swipe distance and the flick strength that give a drive of 1.
constexpr float FullSwipe = 2000, FullInercia = 20000;
constexpr float WeakestFlick = 200;
constexpr float ProgressPerDrive = 0.25f;

/// Answers 1 when the progress ran over its end, -1 when under its start, and else 0.
int Advance(float& progress, float drive) {
    // From 0.9, a drive of 1 wants 1.15: the progress stops at 1 and the answer is 1. Landing
    // exactly on 1 answers 0.
    const float wanted = progress + ProgressPerDrive * drive;
    progress = Math::Clamp01(wanted);
    return (wanted > 1) - (wanted < 0);
}

}  // namespace

void WokTransformer::OnCreate() {
    _bordersIKComplete.assign(SideCount(), 0);
    _capsIKComplete.assign(SideCount(), 0);
    if (_closeBordersOnStart) CloseBorders();
}

void WokTransformer::LaunchTransformer() {
    _orignRotation = _centerPoint->LocalRotation();
    for (Node* carried : _centerPoint->Children()) {
        if (!carried->Get<WokIK>()) Tween::LocalMoveY(carried, -settleDepth, LaunchDelay).Relative();
    }
    // The same delay as the sinking above, so the contents are at rest before the first fold.
    After(LaunchDelay, [this] { _isSurvingStage = true; });
}

void WokTransformer::CloseBorders() {
    for (int side = 0; side < SideCount(); ++side) {
        _bordersIKComplete[side] = 1;
        PoseBorder(side);
    }
}

void WokTransformer::CloseCompletely() {
    // This only sets the pose; the values behind CapProgress stay as they were.
    for (const Ref<WokIK>& side : _wokBordersIK) side->EvualateCap(1);
}

void WokTransformer::OnUpdate() {
    // The steps are per update and not scaled by time, so without the second test the box would go
    // on folding while time stands still.
    if (!_isSurvingStage || Time::Delta() == 0) return;
    _wokMove.Move();
    if (_wokMove.IsInMoveProcess()) {
        MakeWokByHold();
    } else {
        Coast();
    }
}

void WokTransformer::MakeWokByHold() {
    // A lead of 400 pixels is a drive of 0.2, which moves the part in hand by 0.1 in this update.
    MakeWokByValue(_wokMove.SwipeDistance() / FullSwipe);
    _boostSwipe = false;
    _fixInercia = Math::Sign(_wokMove.SwipeDistance()) * _fixedInercia;
}

void WokTransformer::Coast() {
    _inerciaValue = _wokMove.InerciaValue();
    _fixInercia = Math::Sign(_inerciaValue) * _fixedInercia;
    // Only an upward flick can be a strong one. With the defaults it drives at 6000 / 20000 = 0.3,
    // an ordinary one at 0.15 either way, and one under 200 does nothing.
    if (_inerciaValue > _fixedInercia) {
        _boostSwipe = true;
        MakeWokByInercia();
    } else if (std::abs(_inerciaValue) >= WeakestFlick) {
        MakeWokCapToStopAction(false);
    }
}

void WokTransformer::MakeWokByInercia() {
    MakeWokByValue(_boostInercia / FullInercia);
}

void WokTransformer::MakeWokCapToStopAction(bool toClose) {
    MakeWokByValue((toClose ? -_fixInercia : _fixInercia) / FullInercia);
}

void WokTransformer::MakeWokByValue(float v) {
    const auto pass = [&](bool isBordersTurn) {
        if (isBordersTurn && !_closeBordersOnStart) {
            StepBorders(v);
        } else if (_isSurvingStage) {
            StepCaps(v);
        }
    };
    // Each pass chooses anew, as the first may finish a part. Walls move while the wall in hand is
    // not fully up, or while the flap in hand is still open; so flaps wait for the walls, and
    // walls come down only after the flaps are open.
    pass(_bordersIKComplete[_borderId] < 1);
    pass(_capsIKComplete[_capId] <= 0);
}

void WokTransformer::StepBorders(float v) {
    const int overrun = Advance(_bordersIKComplete[_borderId], v);
    PoseBorder(_borderId);
    _borderId = std::clamp(_borderId + overrun, 0, SideCount() - 1);
}

void WokTransformer::PoseBorder(int side) {
    WokIK& rig = *_wokBordersIK[side];
    rig.EvualateBorder(_bordersIKComplete[side]);
    rig.EvualateAdditionalTargets(_bordersIKComplete[side]);
    rig.EvualateBorderSidesTargets(_bordersIKComplete[side]);
}

void WokTransformer::StepCaps(float v) {
    const int overrun = Advance(_capsIKComplete[_capId], v);
    _wokBordersIK[_capId]->EvualateCap(_capsIKComplete[_capId]);
    if (overrun > 0) OnCapFolded();
    if (overrun < 0) OnCapUnfolded();
    // The index has changed by now, so the turn starts from the new flap's own rotation.
    if (overrun != 0) _orignRotation = _rotatePositions.at(_capId)->LocalRotation();
    // The last flap wraps round and turns the box towards the first position.
    const Quat next = _rotatePositions.at((_capId + 1) % SideCount())->LocalRotation();
    _centerPoint->SetLocalRotation(Quat::Lerp(_orignRotation, next, _capsIKComplete[_capId]));
}

void WokTransformer::OnCapFolded() {
    if (const auto hint = UIScreens::Instance().GetElement<WidgetTutorialWokOpen>()) hint->Hide(false);
    VibrationInitiator::Instance().QuickVibrate();
    if (_capId + 1 < SideCount()) {
        ++_capId;
    } else {
        // Cleared before the event, which also keeps the second pass of MakeWokByValue from
        // folding the last flap again.
        _isSurvingStage = false;
        if (auto* phase = Self().GetInParents<WokSurvingPhase>()) phase->StopTutorialUpdate();
        OnWokTransformed.Raise();
    }
    // An ordinary flick ends with the flap it closes; a strong one keeps its strength and runs on
    // to the next.
    if (!_boostSwipe) StopInercia();
}

void WokTransformer::OnCapUnfolded() {
    StopInercia();
    _capId = std::max(_capId - 1, 0);
}

void WokTransformer::StopInercia() {
    _inerciaValue = _fixInercia = 0;
    _wokMove.SetInerciaValue(0);
}
