/*
 * Stages the scene as a timed coroutine run under WhileThere. OnCreate hides the officer and the
 * hole, SetScene places the props around the dish and the person, and Play then reveals them one
 * after another, so placing has to come first.
 */
#include "game/customers/reactions/scenes/ThiefReaction.h"

#include "engine/animation/Animator.h"
#include "game/customers/Person.h"
#include "game/customers/reactions/Staging.h"

using namespace Staging;

void ThiefReaction::OnCreate() {
    Hide(_policeman);
    Hide(_hole);
}

void ThiefReaction::Launch(Person& person, Node& finishDish) {
    StartTask(WhileThere(person, finishDish, Play(person, finishDish)));
}

void ThiefReaction::SetScene(const Person& person, Vec3 dishPosition) {
    // Takes x and z from the dish and half the person's y: a person at y 4 puts the officer at 2.
    _policeman->SetPosition(dishPosition.WithY(person.Self().Position().y * 0.5f));
    _policeCar->SetPosition({8, -12.5, dishPosition.z});
    _smoke->SetPosition(person.Self().Position()).SetParent(person._neckTransform);
    _hole->SetPosition(dishPosition).SetLocalScale(0);
}

Task ThiefReaction::Play(Ref<Person> person, Ref<Node> dish) {
    SetScene(*person, dish->Position());
    co_await NextFrame();
    person->MakeThief();
    co_await Wait(0.75f);
    Show(_trayParentObject->SetPosition(dish->Position() + Vec3{0.5, 0, 0}));
    dish->SetParent(_trayFlipObject);
    co_await Wait(0.25f);

    person->PlayEmotion(EmotionType::Sad);
    PopIn(_hole);
    Show(_policeman);
    _policeAnimator->SetTrigger("thief");
    // Runs beside the wait below and fires 0.25 seconds before it ends. The callback lives outside
    // the coroutine, so it checks for itself that the person still exists.
    After(1.5f, [person] {
        if (person) person->PlayEmotion(EmotionType::Happy);
    });
    co_await Wait(1.75f);

    Show(_smoke);
    co_await Wait(1.25f);
    Hide(_smoke);
    Show(_policeCar);
    co_await Wait(0.1f);
    Tween::Scale(_hole, 0, PopSeconds);
}
