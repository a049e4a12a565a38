#pragma once

#include "engine/Core.h"

class Person;

/// Three bubbles rise from the dish and the customer pops them; the last takes the dish with it.
class BubblesReaction : public Component {
public:
    void Launch(Person& person, Node& dish);

    std::array<Ref<Node>, 3> _bubbles, _fx;

private:
    Task Blow(Ref<Person> person);
    Task Burst(Ref<Person> person);
};
