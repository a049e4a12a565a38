/*
 * The customer jumps to the dish, knocks it away, changes mesh and finally jumps down out of the
 * scene. The script is hosted by the customer, and each jump is an awaited Throw of the customer's
 * own node.
 */
#include "game/customers/reactions/acted/PolicemanReaction.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "game/customers/Person.h"
#include "game/customers/reactions/Staging.h"

using namespace Staging;

Task PolicemanReaction::Launch(Person& person, Node& dish) {
    return WhileThere(person, dish, Play(person, dish));
}

Task PolicemanReaction::Play(Ref<Person> person, Ref<Node> dish) {
    Node& body = person->Self();
    person->MakePolicemanJump();
    co_await Wait(1);
    co_await Throw(body, dish->Position(), _jumpY, _jumpForce, _speedOfJump);
    KnockOff(dish);
    co_await Wait(1.3f);

    person->characterRenderer->mesh = _nakedMesh;
    Show(_wear);
    Attach(_wear, *person->_rightHand);
    co_await Wait(0.15f);
    // Freed from the hand first, so the flung clothes do not follow the arm.
    LetGo(_wear, *this);
    MoveBy(_wear, {0, 0, -20}, 1);
    co_await Wait(8);

    person->MakePolicemanJump();
    co_await Wait(1);
    // At the default speed of 3 this jump takes about 0.58 seconds, against 0.33 for the first.
    co_await Throw(body, body.Position() + Vec3{30, -40, 0}, _jumpDownY, _jumpForce * 2, _speedOfJump / 1.75f);
    co_await NextFrame();
}
