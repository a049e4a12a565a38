/*
 * Shows the pizzas one per frame beside the dish, hangs their container on it and, five seconds
 * later, makes their bodies kinematic one by one so that the pile stays put.
 */
#include "game/customers/reactions/scenes/PizzaReaction.h"

#include "engine/physics/Rigidbody.h"
#include "game/customers/Person.h"
#include "game/customers/reactions/Staging.h"

void PizzaReaction::Launch(Person& person, Node& dish) {
    _pizzaContainer->SetPosition(dish.Position() + Vec3::Right);
    StartTask(Staging::WhileThere(person, dish, Stack(dish)));
}

Task PizzaReaction::Stack(Ref<Node> dish) {
    co_await Wait(1);
    for (const Ref<Node>& pizza : _pizzas) {
        Staging::Show(pizza);
        co_await NextFrame();
    }
    _pizzaContainer->SetParent(dish);
    co_await Wait(5);
    // Starts at 1, so the first pizza's body is left as it was.
    for (size_t i = 1; i < _pizzas.size(); ++i) {
        if (Rigidbody* body = _pizzas[i]->GetInChildren<Rigidbody>()) body->SetKinematic(true);
        co_await NextFrame();
    }
}
