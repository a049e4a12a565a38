#include "game/customers/PersonsQueue.h"

void PersonsQueue::InitializeQueueOfPersons() {}
void PersonsQueue::UpdatePlayersPositions() {}
void PersonsQueue::AddPersonToLastQueue() {}
void PersonsQueue::FreePersonFromOrder() {}
void PersonsQueue::ExitPersonFromOrder() {}

Person* PersonsQueue::FirstPersonInQueue() const {
    return nullptr;
}

Task PersonsQueue::MakePersonMood() {
    co_return;
}
