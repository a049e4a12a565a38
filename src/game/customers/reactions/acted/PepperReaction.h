#pragma once

#include "engine/Core.h"

class Person;

/// Peppers pile up on the customer, who staggers off under them.
class PepperReaction : public Component {
public:
    void Launch(Person& person, Node& dish);

    Ref<Node> _pepper;  ///< Holds them all.
    std::vector<Ref<Node>> _peppers;
    float _peppersSpawnDelay = 0;
    float _delayToSecondDrop = 0;
    int _amountOfSecondDrop = 2;
    float _delayToThirdDrop = 0;

private:
    Task Play(Ref<Person> person);
    /// Shows the peppers from `first` up to but not including `end`; a second later the pile sinks.
    Task Drop(size_t first, size_t end);
};
