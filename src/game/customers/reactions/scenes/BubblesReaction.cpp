/*
 * Runs two overlapping tasks: one shows the bubbles in turn and, after the second, starts the
 * other, which swaps each bubble for its effect and finally has the dish pushed.
 */
#include "game/customers/reactions/scenes/BubblesReaction.h"

#include "game/customers/Person.h"
#include "game/customers/reactions/Staging.h"

using namespace Staging;

namespace {
// Added up, the bursts come about 0.8, 2.8 and 5.1 seconds after the second task starts; the third
// bubble appears at 2.4, in time for its own.
constexpr std::array PauseBeforeBurst{0.8f, 2.f, 2.3f};
}

void BubblesReaction::Launch(Person& person, Node& dish) {
    StartTask(WhileThere(person, dish, Blow(person)));
}

Task BubblesReaction::Blow(Ref<Person> person) {
    Show(_bubbles[0]);
    co_await Wait(1);
    Show(_bubbles[1]);
    co_await Wait(1);
    person->MakeBubbles();
    StartTask(WhileThere(person, person->_finishDish, Burst(person)));
    co_await Wait(2.4f);
    Show(_bubbles[2]);
    co_await Wait(1);
}

Task BubblesReaction::Burst(Ref<Person> person) {
    for (size_t i = 0; i < _bubbles.size(); ++i) {
        co_await Wait(PauseBeforeBurst[i]);
        Hide(_bubbles[i]);
        Show(_fx[i]);
    }
    StartTask(person->DishPush(0, 1.5f));
}
