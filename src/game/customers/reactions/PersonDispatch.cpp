#include "game/customers/Person.h"

Task Person::InstatiateMainEffect() {
    co_await NextFrame();
}

void Person::ResetDishMainEffect() {}

bool Person::LeaveDishToReaction() {
    return false;
}

void Person::OnDishCarried() {}

bool Person::IsTakenByReaction() const {
    return false;
}

void Person::KillReaction() {}
