/*
 * Places a customer's figure on a path and drives its animation, with each call at or past the
 * arrival gap triggering the sitting again.
 */
#include "game/idle/income/Customer.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ScenePath.h"

namespace Idle {

void Customer::OnSit() {
    if (animator) animator->SetTrigger("sitDown");
}

void Customer::MoveOnPath(const ScenePath& path, int direction, float distance) {
    constexpr float ArrivalGap = 0.1f;
    if (direction != 0) {
        Self().SetPosition(path.PointAt(distance));
        Self().SetRotation(Quat::LookRotation(path.DirectionAt(distance) * float(direction)));
    }
    if (!animator) return;
    // On a path of length 5 the figure has arrived once `distance` exceeds 4.9.
    const bool hasArrived = path.Length() < distance + ArrivalGap;
    animator->SetBool("isWalk", !hasArrived && direction != 0);
    if (hasArrived) OnSit();
}

}  // namespace Idle
