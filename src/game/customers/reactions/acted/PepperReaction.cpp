/*
 * Shows the peppers in three batches, one first and the rest through Drop, while the customer
 * reacts and the dish is pushed. The delays come from the fields, and Play awaits each batch
 * before the next.
 */
#include "game/customers/reactions/acted/PepperReaction.h"

#include "game/customers/Person.h"
#include "game/customers/reactions/Staging.h"

using namespace Staging;

void PepperReaction::Launch(Person& person, Node& dish) {
    StartTask(WhileThere(person, dish, Play(person)));
}

Task PepperReaction::Play(Ref<Person> person) {
    co_await Wait(1);
    _pepper->SetPosition(person->orderBubbleAnchor->Position());
    co_await NextFrame();
    Show(_peppers.at(0));
    co_await Wait(0.5f);
    person->MakePepper();
    StartTask(person->DishPush(1, 3));
    co_await Wait(_delayToSecondDrop);

    // With an amount of 2 this shows peppers 1 and 2, and the third drop runs from 3 to the end.
    co_await Drop(1, _amountOfSecondDrop + 1);
    co_await Wait(_delayToThirdDrop);
    co_await Drop(_amountOfSecondDrop + 1, _peppers.size());
    co_await Wait(2.5f);

    person->MakePepperOut();
    co_await Wait(2);
    person->PepperExit();
    _pepper->SetParent(person);
}

Task PepperReaction::Drop(size_t first, size_t end) {
    // Runs alongside the loop, so the pile may sink while peppers are still appearing.
    After(1, [this] { MoveBy(_pepper, {0, -2, 0}, 0.1f); });
    for (size_t i = first; i < end; ++i) {
        Show(_peppers.at(i));
        co_await Wait(_peppersSpawnDelay);
    }
}
