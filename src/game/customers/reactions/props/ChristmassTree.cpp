/*
 * Slides a point from start to end while the update spins the tree and watches the distance to the
 * customer, who is hung on the body once within reach. The dish rises by its own tween, but its
 * spin runs in the same update and so waits for Launch.
 */
#include "game/customers/reactions/props/ChristmassTree.h"

#include "game/customers/Person.h"
#include "game/customers/reactions/Staging.h"

void ChristmassTree::OnCreate() {
    _movePoint->SetPosition(_startTreePoint->Position());
}

void ChristmassTree::Launch(Person& hittablePerson) {
    _movePoint->SetPosition(_startTreePoint->Position());
    _isLaunched = true;
    _hittablePerson = hittablePerson;
    Move();
}

void ChristmassTree::Move() {
    Tween::Move(_movePoint, _endTreePoint->Position(), _moveDuration).Ease(_moveCurve);
}

void ChristmassTree::OnUpdate() {
    if (!_isLaunched) return;
    _rotatePoint->Rotate(Vec3::Up * _rotationSpeed * Time::Delta());
    if (!_personHitted && _hittablePerson &&
        Vec3::Distance(_movePoint->Position(), _hittablePerson->Self().Position()) < _hitDistance) {
        _personHitted = true;
        _hittablePerson->Self().SetParent(_body);
    }
    // Turns at twice the field's value: 90 gives 180 degrees a second.
    if (_dishTaken && _dish) _dish->Rotate(Vec3::Up * 2 * _dishRotationSpeed * Time::Delta());
}

void ChristmassTree::TakeDish(Node& dish) {
    _dish = dish;
    // Spawned under the dish, so the flame climbs with it.
    Instantiate(_dishFlameEffect, dish.Position(), Quat::Identity, dish);
    Staging::MoveBy(dish, {0, 60, 0}, _dishHideDuration).Ease(_moveCurve);
    _dishTaken = true;
}
