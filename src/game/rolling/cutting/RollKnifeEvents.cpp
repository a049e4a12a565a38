/*
 * Reports a slice's end to the knife once for each time the state is entered, from the update past
 * the event time or else from the exit.
 */
#include "game/rolling/cutting/RollKnifeEvents.h"

#include "engine/animation/Animator.h"
#include "game/rolling/cutting/PlayerKnife.h"

void RollKnifeEvents::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {
    if (state.normalizedTime > EventTime) Send(animator);
}

void RollKnifeEvents::Send(Animator& animator) {
    if (std::exchange(isSendExitEvent, true) || typeEvent != TypeEvent::EndSlice) return;
    if (PlayerKnife* knife = animator.Self().GetInParents<PlayerKnife>()) knife->OnEndSlice();
}
