/*
 * Judges an obstacle once, when the knife has passed its z. A knife inside the hit zone destroys
 * the look of it and costs points, a knife below it costs points and sends it along with the
 * strip, and any other pass earns a good emoji. Without a FishSlicePhase among its parents it
 * stays idle.
 */
#include "game/fish/sashimi/SliceObstacle.h"

#include "engine/animation/Animator.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/customers/EmojiShower.h"
#include "game/fish/sashimi/FishSlicePhase.h"
#include "game/fish/sashimi/SlicePlayer.h"

namespace {

constexpr float SlowestIdle = 0.4f, FastestIdle = 1.1f;

}  // namespace

void SliceObstacle::OnCreate() {
    const auto* phase = Self().GetInParents<FishSlicePhase>();
    if (!phase) return;
    _slicePlayer = phase->player;
    _knifeTransform = _slicePlayer->KnifeRoot();
    _animator->SetSpeed(Random().Range(SlowestIdle, FastestIdle));
}

void SliceObstacle::OnUpdate() {
    if (!_slicePlayer) return;
    if (!_isPassed && IsPositionPassed()) {
        // Set before the slab check, so an obstacle passed while there is no current slice is not
        // judged later.
        _isPassed = true;
        if (_slicePlayer->CurrentSlice()) Judge();
    }
    if (_targetPosition) {
        Self().SetPosition(Vec3::SmoothDamp(Self().Position(), _targetPosition->Position(), _velocity,
                                            _smoothTimeToTarget, Time::Delta()));
    }
}

void SliceObstacle::Judge() {
    // The zone is tested first because both tests can hold: with the knife at 1, a zone from 0.8
    // to 1.4 and the obstacle at 1.1, it counts as hit and is penalised once.
    if (IsInSlicePosition()) {
        Penalise();
        Instantiate(_deathParticlePrefab, Self().Position(), Self().Rotation());
        Self().SetActive(false);
    } else if (IsPositionOverKnife()) {
        Penalise();
        RideOnStrip();
    } else {
        EmojiShower::Instance().ShowEmoji(EmojiShower::Type::GoodSurface, false);
    }
}

void SliceObstacle::Penalise() {
    EmojiShower::Instance().ShowEmoji(EmojiShower::Type::BadSurface, false);
    VibrationInitiator::Instance().QuickVibrate();
    _slicePlayer->FishSlicePhase()->UpdateBadObstacleInfluence(_obstacleInfluence);
}

void SliceObstacle::RideOnStrip() {
    Node* link = _slicePlayer->CurrentSlice()->GetFirstGameObjectOfProceedSlice();
    if (!link) return;
    // The anchor starts at the obstacle's own position, so it keeps that offset as the link moves
    // and OnUpdate eases the obstacle after it.
    _targetPosition = link->AddChild("Obstacle anchor").SetPosition(Self().Position());
    // As part of the strip it is served and eaten with it, and not left hanging over the table.
    Self().SetParent(link->Parent());
}

bool SliceObstacle::IsPositionOverKnife() const {
    return Self().Position().y > _knifeTransform->Position().y;
}

bool SliceObstacle::IsPositionPassed() const {
    // The knife travels towards -z, so what it has passed has the greater z.
    return Self().Position().z > _knifeTransform->Position().z;
}

bool SliceObstacle::IsInSliceZPosition() const {
    const float z = _knifeTransform->Position().z;
    return _minZ->Position().z < z && z < _maxZ->Position().z;
}

bool SliceObstacle::IsInSliceYPosition() const {
    const float y = _knifeTransform->Position().y;
    return _minY->Position().y < y && y < _maxY->Position().y;
}
