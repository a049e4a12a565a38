/*
 * Once launched, moves and spins the biscuit every frame, before and after the hit; a customer who
 * comes within reach is hung on the spinning body and carried along.
 */
#include "game/customers/reactions/gags/OreoReaction.h"

#include "game/customers/Person.h"

void OreoReaction::Launch(Person& hittablePerson) {
    _hittablePerson = hittablePerson;
    _isLaunched = true;
}

void OreoReaction::OnUpdate() {
    if (!_isLaunched) return;
    Self().Translate(Vec3::Back * _moveSpeed * Time::Delta());
    _oreoBody->Rotate(Vec3::Forward * _rotationSpeed * Time::Delta());
    // One hit is enough, so the distance test ends there.
    if (_personHitted || !_hittablePerson) return;
    _personHitted = Vec3::Distance(Self().Position(), _hittablePerson->Self().Position()) < _hitDistance;
    if (_personHitted) _hittablePerson->Self().SetParent(_oreoBody);
}
