/*
 * Puts the extinguisher in the customer's hand and runs a fixed timeline that brings in five foam
 * effects. The tweens overlap on purpose-set waits, so changing a duration means checking the wait
 * beside it. At the end customer, dish and foam are hidden together.
 */
#include "game/customers/reactions/acted/FiremanReaction.h"

#include "game/customers/Person.h"
#include "game/customers/reactions/Staging.h"

using namespace Staging;

void FiremanReaction::Launch(Person& fireman) {
    Attach(_fireExtinguisher, *fireman._rightHand);
    StartTask(WhileThere(fireman, fireman._finishDish, SprayWalls(fireman)));
}

Task FiremanReaction::SprayWalls(Ref<Person> fireman) {
    const auto& walls = _wallEffects;
    co_await Wait(2.55f);
    Show(walls[0]->SetLocalPosition(walls[0]->LocalPosition().WithZ(20)));
    // Sweeps z from 20 to -20 in 2.35 seconds; the next wall starts after 2, before this sweep
    // ends.
    Tween::LocalMoveZ(walls[0], -20, 2.35f);
    co_await Wait(2);

    Show(walls[1]->SetLocalPosition({-115, walls[1]->LocalPosition().y, -49}));
    Tween::LocalMoveX(walls[1], -189, 0.35f);
    Show(walls[2]);
    co_await Wait(0.35f);
    Show(walls[3]);
    Tween::LocalMoveZ(walls[1], 49, 0.75f);
    co_await Wait(0.75f);
    Tween::LocalMoveX(walls[1], -145, 2);
    Show(walls[4]);
    co_await Wait(1);

    co_await Tween::LocalMoveY(walls[4], 12, 2);
    Hide(fireman->_finishDish);
    Hide(fireman);
    HideWallEffects();
}

void FiremanReaction::HideWallEffects() {
    for (const Ref<Node>& effect : _wallEffects) Hide(effect);
}
