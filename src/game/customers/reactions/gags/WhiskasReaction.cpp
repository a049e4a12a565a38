/*
 * Works the hand through animator triggers; hiding only sets off the animation and leaves the node
 * active.
 */
#include "game/customers/reactions/gags/WhiskasReaction.h"

#include "engine/animation/Animator.h"

void WhiskasReaction::OnCreate() {
    _handAnimator = _hand->Get<Animator>();
}

void WhiskasReaction::ActivateHand() {
    _hand->SetActive(true);
    _handAnimator->SetTrigger("shake");
}

void WhiskasReaction::HideHand() {
    _handAnimator->SetTrigger("hide");
}
