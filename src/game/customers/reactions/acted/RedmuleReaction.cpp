/*
 * Gives the customer wings at once and, four seconds later, moves the dish to the hands.
 */
#include "game/customers/reactions/acted/RedmuleReaction.h"

#include "game/customers/Person.h"
#include "game/customers/reactions/Staging.h"

using namespace Staging;

void RedmuleReaction::Launch(Person& person, Node& dish) {
    person.MakeRedmule();
    Attach(_wings, *person._topSpineTransform);
    Show(_wings);
    StartTask(WhileThere(person, dish, GrabDish(person, dish)));
}

Task RedmuleReaction::GrabDish(Ref<Person> person, Ref<Node> dish) {
    co_await Wait(4);
    const Ref<Node> hands = person->_handsPosition;
    // The target is fixed at the start of the tween; the dish joins the hands only on arrival and
    // follows them from then on.
    Tween::Move(dish, hands->Position() + Vec3{3, 0, -4}, 0.1f).OnComplete(hands, [=] { dish->SetParent(hands); });
    _fx->Translate({0, 8, 0});
    co_await Wait(0.1f);
    Show(_fx);
}
