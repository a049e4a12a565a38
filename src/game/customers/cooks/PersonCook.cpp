#include "game/customers/cooks/PersonCook.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ScenePath.h"

namespace {

constexpr int ShortestPause = 4, LongestPause = 9;

}  // namespace

void PersonCook::Launch(ScenePath& way, float startDistance, bool cooksOnExit, bool cooksOnStart) {
    delayToMove = Random().Int(ShortestPause, LongestPause + 1);
    cookOnExit = cooksOnExit;
    cookOnStart = cooksOnStart;
    path = way;
    distance = startDistance;
    Idle();
    StartTask(StartMoving(startDistance));
}

void PersonCook::OnEnable() {
    if (!path) return;
    StopTasks();
    Idle();
    StartTask(StartMoving(distance));
}

void PersonCook::Idle() { animator->SetBool("isWalk", false); }

void PersonCook::Move(float startDistance) {
    animator->SetBool("isWalk", true);
    StartTask(Moving(startDistance));
}

void PersonCook::Cook() { animator->SetTrigger("cook"); }

void PersonCook::SetCooked() { animator->SetTrigger("cooked"); }

Task PersonCook::StartMoving(float startDistance) {
    co_await Wait(delayToMove);
    Move(startDistance);
}

Task PersonCook::Moving(float startDistance) {
    const float sign = isInverse ? -1 : 1;
    distance = startDistance;
    while (isInverse ? distance > 0 : distance < path->Length()) {
        const float travel = Time::Delta() * moveSpeed;
        Self().SetPosition(path->PointAt(distance));
        Self().SetRotation(Quat::Lerp(Self().Rotation(), Quat::LookRotation(path->DirectionAt(distance) * sign), travel));
        distance += travel * sign;
        co_await NextFrame();
    }
    if (isInverse ? cookOnStart : cookOnExit) co_await Cooking();
    isInverse = !isInverse;
    Idle();
    StartTask(StartMoving(isInverse ? path->Length() : 0));
}

Task PersonCook::Cooking() {
    Cook();
    co_await Wait(cookTime);
    SetCooked();
}
