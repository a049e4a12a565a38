/*
 * Pops the crow in to its own scale and sets a trigger; both delays count from the same call.
 */
#include "game/customers/reactions/props/Crow.h"

#include "engine/animation/Animator.h"
#include "game/customers/reactions/Staging.h"

void Crow::Appear(const char* trigger, float delay) {
    if (!_animator) return;
    _startScale = Self().LocalScale();
    Staging::PopIn(this, Staging::PopSeconds, _startScale).Delay(1);
    After(delay, [this, trigger] { _animator->SetTrigger(trigger); });
}
