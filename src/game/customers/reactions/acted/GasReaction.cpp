/*
 * Drives the customer's animator through three triggers while the glasses and the lamp change
 * hands. Play turns and moves the customer, then awaits ThrowLamp, whose explosion covers the
 * moment when the rig and the dish are hidden.
 */
#include "game/customers/reactions/acted/GasReaction.h"

#include "engine/animation/Animator.h"
#include "game/customers/Person.h"
#include "game/customers/reactions/Staging.h"

using namespace Staging;

void GasReaction::OnCreate() {
    Hide(_light);
    Hide(_glasses);
}

void GasReaction::Launch(Person& person) {
    StartTask(WhileThere(person, person._finishDish, Play(person, person._finishDish)));
}

Task GasReaction::Play(Ref<Person> person, Ref<Node> dish) {
    Animator& rig = *person->_animator;
    rig.SetTrigger("cool1");
    co_await NextFrame();
    Show(_glasses);
    Attach(_glasses, *person->_rightHand);
    Attach(_light, *person->_handsPosition);
    co_await Wait(1.35f);
    // The prop from the hand is swapped for the customer's own pair in the same frame.
    Hide(_glasses);
    Show(person->_glasses);
    co_await Wait(1.95f);

    rig.SetBool("cool2", true);
    rig.Self().Rotate({0, 180, 0});
    co_await MoveBy(person, {-12, 0, 0}, 1.2f).Ease(_moveCurve);
    Show(_light);
    rig.SetTrigger("cool3");
    // A second half turn on top of the first makes 360 degrees, so a girl's rig ends up facing as
    // it started.
    if (person->IsGirl()) rig.Self().Rotate({0, 180, 0});
    co_await Wait(0.35f);

    co_await ThrowLamp(dish);
    Hide(_light);
    Hide(rig);
    Hide(dish);
}

Task GasReaction::ThrowLamp(Ref<Node> dish) {
    Show(_lightFire);
    _lightAnimator->SetTrigger("open");
    co_await Wait(1.2f);
    // Must precede the throw: while still a child of the hand, the lamp would be moved by the
    // animation as well.
    LetGo(_light, *this);
    // One and a half turns about the lamp's own up axis.
    TurnTo(_lightAnimator, _light->Up() * -540, 1);
    co_await Throw(_light, dish->Position(), _lightCurve, 10, _lightFallingSpeed);
    Instantiate(_bigExplosion, dish->Position());
    co_await Wait(0.2f);
}
