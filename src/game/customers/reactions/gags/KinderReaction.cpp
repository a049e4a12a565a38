/*
 * Wraps the customer by switching four steps on and off on a fixed timetable; the person is scaled
 * to nothing 0.4 seconds in, while the first step is showing. The dish is cleared by a call of its
 * own.
 */
#include "game/customers/reactions/gags/KinderReaction.h"

#include "game/customers/Person.h"
#include "game/customers/reactions/Staging.h"

void KinderReaction::Launch(Person& kinderedPerson) {
    // The flag is set as it is read, so a second call starts nothing.
    if (!std::exchange(_isPacking, true)) StartTask(Pack(kinderedPerson));
}

Task KinderReaction::Pack(Ref<Person> person) {
    const auto& steps = _kinderReactionSteps;
    steps[0]->Activate();
    co_await Wait(0.4f);
    if (person) person->Self().SetLocalScale(0);
    co_await Wait(0.3f);
    steps[1]->Activate();
    co_await Wait(0.7f);
    steps[2]->Activate();
    steps[0]->Hide();
    steps[1]->Hide();
    co_await Wait(0.7f);
    steps[3]->Activate();
    steps[2]->Hide();
}

void KinderReaction::PushDish(Node& dishTransform) {
    Staging::Show(_dishPusher->SetPosition(dishTransform.Position()));
    After(0.45f, [this, dish = Ref(dishTransform)] {
        if (dish) dish->SetParent(_dishPusherItem);
    });
}
