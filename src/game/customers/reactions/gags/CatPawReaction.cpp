/*
 * A task drops the meat and, after a second wait, raises the flag that lets the update slide the
 * spawn node back.
 */
#include "game/customers/reactions/gags/CatPawReaction.h"

#include "game/customers/reactions/Staging.h"

namespace {
constexpr float WithdrawDistance = 10;
}

Task CatPawReaction::TakeMeat() {
    co_await Wait(_delayInstantiate);
    Node& piece = Instantiate(meat, _spawnTransform);
    Staging::PopIn(piece, 0.2f, piece.LocalScale());
    co_await Wait(_delayToMoveAway);
    _startPosition = _spawnTransform->Position();
    _isMoveAway = true;
}

void CatPawReaction::OnUpdate() {
    if (!_isMoveAway) return;
    _spawnTransform->Translate(Vec3::Back * _speedOfMoveAway * Time::Delta());
    // The distance counts from where the slide began: a start at z = 2 ends once z falls below -8.
    if (_spawnTransform->Position().z < _startPosition.z - WithdrawDistance) Destroy(this);
}
