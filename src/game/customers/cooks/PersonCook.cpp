/*
 * Walks a cook to and fro through tasks that start one another: a pause, the walk, cooking if that
 * end asks for it, then a turn and the next pause. Distance and direction are kept in fields, so a
 * round that was cut off can be resumed.
 */
#include "game/customers/cooks/PersonCook.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ScenePath.h"

namespace {

constexpr int ShortestPause = 4, LongestPause = 9;

}  // namespace

void PersonCook::Launch(ScenePath& way, float startDistance, bool cooksOnExit, bool cooksOnStart) {
    // Drawn once, from 4 to 9 whole seconds, and used for every pause of this cook.
    _delayToMove = Random().Int(ShortestPause, LongestPause + 1);
    _cookOnExit = cooksOnExit;
    _cookOnStart = cooksOnStart;
    _path = way;
    _distance = startDistance;
    Idle();
    StartTask(StartMoving(startDistance));
}

void PersonCook::OnEnable() {
    if (!_path) return;
    StopTasks();
    Idle();
    StartTask(StartMoving(_distance));
}

void PersonCook::Idle() { _animator->SetBool("isWalk", false); }

void PersonCook::Move(float startDistance) {
    _animator->SetBool("isWalk", true);
    StartTask(Moving(startDistance));
}

void PersonCook::Cook() { _animator->SetTrigger("cook"); }

void PersonCook::SetCooked() { _animator->SetTrigger("cooked"); }

Task PersonCook::StartMoving(float startDistance) {
    co_await Wait(_delayToMove);
    Move(startDistance);
}

Task PersonCook::Moving(float startDistance) {
    const float sign = _isInverse ? -1 : 1;
    _distance = startDistance;
    while (_isInverse ? _distance > 0 : _distance < _path->Length()) {
        const float travel = Time::Delta() * _moveSpeed;
        Self().SetPosition(_path->PointAt(_distance));
        // On the way back the direction is negated so that the cook faces where it walks. `travel`
        // is also the share of the turn made this frame: 0.02 at speed 1 and 0.02 seconds.
        Self().SetRotation(Quat::Lerp(Self().Rotation(), Quat::LookRotation(_path->DirectionAt(_distance) * sign), travel));
        _distance += travel * sign;
        co_await NextFrame();
    }
    if (_isInverse ? _cookOnStart : _cookOnExit) co_await Cooking();
    _isInverse = !_isInverse;
    Idle();
    StartTask(StartMoving(_isInverse ? _path->Length() : 0));
}

Task PersonCook::Cooking() {
    Cook();
    co_await Wait(_cookTime);
    SetCooked();
}
