/*
 * Sets the eating animation going and, one second later, hangs the customer on the grip node if
 * they are still there.
 */
#include "game/customers/reactions/gags/BearReaction.h"

#include "engine/animation/Animator.h"
#include "game/customers/Person.h"

void BearReaction::Launch(Person& person) {
    _animator->SetTrigger("eat");
    After(1, [this, prey = Ref(person)] {
        if (!prey) return;
        prey->Self().SetParent(_gripTransform);
        prey->DisableAnimator();
    });
}
