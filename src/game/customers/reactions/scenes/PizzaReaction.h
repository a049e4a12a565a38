#pragma once

#include "engine/Core.h"

class Person;

/// Pizzas drop onto the dish and stack up.
class PizzaReaction : public Component {
public:
    void Launch(Person& person, Node& dish);

    Ref<Node> _pizzaContainer;
    std::vector<Ref<Node>> _pizzas;  ///< Each holds a rigid body.

private:
    Task Stack(Ref<Node> dish);
};
