/*
 * Times three eruptions in a coroutine and keeps the tips jar shrunk for most of it. Launch takes
 * hold of the jar, ClearTheCounter shrinks it and Play brings it back before the last fire stops.
 * Erupt and OnDestroy ask for it back as well, for a scene that did not get that far.
 */
#include "game/customers/reactions/scenes/VolcanoReaction.h"

#include "engine/animation/Animator.h"
#include "game/customers/Person.h"
#include "game/customers/reactions/Staging.h"
#include "game/customers/reactions/TipsJar.h"
#include "game/customers/reactions/props/Volcano.h"

using namespace Staging;

void VolcanoReaction::Launch(Person& person, Node& dish) {
    _tipsBank = TipsJar();
    StartTask(Erupt(person, dish));
}

Task VolcanoReaction::Erupt(Ref<Person> person, Ref<Node> dish) {
    co_await WhileThere(person, dish, Play(person, dish));
    BringJarBack();
}

Task VolcanoReaction::Play(Ref<Person> person, Ref<Node> dish) {
    ClearTheCounter(dish);
    _volcanos[0]->Activate(true).LaunchFire();
    co_await Wait(2);
    person->MakeVolcano();
    co_await Wait(0.8f);
    _volcanos[0]->StopFire();
    co_await Wait(0.4f);
    _volcanos[1]->Activate(true).LaunchFire();
    co_await Wait(1.5f);
    _volcanos[1]->StopFire();
    co_await Wait(0.4f);

    _volcanos[2]->Activate(true);
    co_await Rumble();
    _volcanos[2]->LaunchFire();
    dish->SetParent(person->_handsPosition);
    Hide(dish);
    co_await Wait(2);
    BringJarBack();
    co_await Wait(2);
    _volcanos[2]->StopFire();
}

void VolcanoReaction::ClearTheCounter(Ref<Node> dish) {
    // Noted before the shrinking starts, because BringJarBack tweens to this value.
    if (_tipsBank) tipsBankScale = _tipsBank->LocalScale();
    Tween::Scale(_tipsBank, 0, PopSeconds);
    // The shaker is moved to the dish only once the slide has ended, and then takes it as a child.
    // The dish may be gone by that time, hence the check.
    MoveBy(dish, {-5, 0, 0}, PopSeconds).OnComplete(this, [this, dish] {
        if (!dish) return;
        _plateShaker->Self().SetPosition(dish->Position());
        dish->SetParent(_plateShakePart);
    });
}

Task VolcanoReaction::Rumble() {
    Animator* shaker = _plateShaker.Get();
    shaker->SetBool("shake", true);
    // Raises the speed from 1 to 2 over two seconds. The wait of 2.1 outlasts the tween, so full
    // speed is reached before the shaking is switched off.
    Tween::Value(shaker, 1.f, 2.f, 2, [shaker](float speed) { shaker->SetSpeed(speed); });
    co_await Wait(2.1f);
    shaker->SetBool("shake", false);
    co_await Wait(1.35f);
}

void VolcanoReaction::BringJarBack() {
    // The exchange empties the field, so a later call no longer holds the jar and cannot scale it
    // a second time.
    Tween::Scale(std::exchange(_tipsBank, nullptr), tipsBankScale, PopSeconds);
}
