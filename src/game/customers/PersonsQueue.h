#pragma once

#include <deque>

#include "engine/Core.h"
#include "game/customers/EmotionType.h"

class Person;
namespace Inventory {
class Character;
}

/// The customers of the coming levels, waiting at one order table.
class PersonsQueue : public Component {
public:
    /// Replaces everybody with the customers of this level and the next ones, each on a slot.
    void InitializeQueueOfPersons();
    /// Enqueues a customer without placing it.
    void AddPersonToQueueFromLevel(const Inventory::Character& character);
    void AddPersonToQueueFromLevel(int levelNumber);
    /// Puts each customer on its slot at once.
    void InitializePersonsPosition();
    /// Lets each customer walk to its slot, one second after the one before.
    void UpdatePlayersPositions();
    /// Puts the customer of a later level on the last slot.
    void AddPersonToLastQueue();

    /// Takes the head out of the queue; it stays where it is until `ExitPersonFromOrder`.
    void FreePersonFromOrder();
    /// Takes the head out of the queue and lets it walk to the exit.
    void SkipPersonFromOrder();
    /// Sends away the customer that was last taken out, if it is still there.
    void ExitPersonFromOrder();
    void CompleteAllAnimations();

    /// Null while the queue is empty.
    Person* FirstPersonInQueue() const;
    Ref<Node> QueueStartPosition() const { return _queueStartPosition; }

    /// `Sad`, `Default` or `Happy`, for an order result of 0 to 100.
    static EmotionType MoodOf(int result);
    /// The rating of the served dish and the customer's face, in real time.
    Task MakePersonMood();
    /// These two act on the customer that was last taken out while it exists, else on the head.
    void ExecutePersonMood(EmotionType emotionType);
    void DisableSpicyEffects();

    Ref<Node> _queueStartPosition, _exitPosition;
    int _personsInQueue = 1;
    /// At least `_personsInQueue` slots, the counter's first.
    std::vector<Ref<Node>> _personPositions;

private:
    void Dequeue(bool staysPut);
    Vec3 SlotPosition(size_t slot) const { return _personPositions.at(slot)->Position(); }
    Person* ServedPerson() const;

    std::deque<Ref<Person>> _personList;
    int _currentLevelNumber = 0;
    Ref<Person> _personToExit;
};
