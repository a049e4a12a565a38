#pragma once

#include "engine/Core.h"

class Person;

/// The customer grows wings, takes off and swoops back for the dish.
class RedmuleReaction : public Component {
public:
    void Launch(Person& person, Node& dish);

    Ref<Node> _wings, _fx;

private:
    void OnCreate() override { _wings->SetActive(false); }
    Task GrabDish(Ref<Person> person, Ref<Node> dish);
};
