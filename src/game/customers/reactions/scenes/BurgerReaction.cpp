/*
 * Hands the customer's node from one part of an animated rig to the next, so that each trigger
 * moves them through the part they hang from at that moment.
 */
#include "game/customers/reactions/scenes/BurgerReaction.h"

#include "engine/animation/Animator.h"
#include "game/customers/Person.h"
#include "game/customers/reactions/Staging.h"

void BurgerReaction::OnCreate() {
    _scalePointAnimator = _scalePoint->Get<Animator>();
}

void BurgerReaction::Launch(Person& person, Node& dish) {
    StartTask(Staging::WhileThere(person, dish, Play(person, dish)));
}

Task BurgerReaction::Play(Ref<Person> person, Ref<Node> dish) {
    Node& body = person->Self();
    person->MakeCarrying();
    co_await Wait(2);

    // The rig is brought to the customer before they are hung on it, so it acts from where they
    // stand.
    _scalePoint->SetPosition(body.Position());
    // Arrives after half a second, well before the dish is attached to the hands.
    Tween::Move(dish, person->_handsPosition->Position() + Vec3{3, 0, 4}, 0.5f);
    body.SetParent(_scalingPart);
    _scalePointAnimator->SetTrigger("scale");
    co_await Wait(1);

    dish->SetParent(person->_handsPosition);
    body.SetParent(_rotatingPart1);
    _scalePointAnimator->SetTrigger("rotate1");
    co_await Wait(1);

    body.SetParent(_rotatingPart2);
    _scalePointAnimator->SetTrigger("rotate2");
}
