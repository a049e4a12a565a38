/*
 * Plays one timed coroutine in which fixed waits keep the ball's tweens, the person's animation
 * triggers and two camera cuts in step. Evaluating only wraps Play in WhileThere, with the person
 * and the dish it depends on, and hands the task to the caller to run. Dunk relies on Play having
 * already brought the ball to the hand.
 */
#include "game/customers/reactions/scenes/SneakerReaction.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "game/core/world/Eye.h"
#include "game/customers/Person.h"
#include "game/customers/reactions/Staging.h"

using namespace Staging;

namespace {
constexpr float CutSeconds = 0.3f;
}

Task SneakerReaction::Evaluating(Person& person) {
    return WhileThere(person, person._finishDish, Play(person, person._finishDish));
}

Task SneakerReaction::Play(Ref<Person> person, Ref<Node> dish) {
    person->_animator->SetTrigger("basket1");
    _ball->Require<Animator>().SetBool("balling", true);
    co_await Wait(2);

    _ball->Require<Animator>().SetEnabled(false);
    const Ref<Node> hand = person->_rightHand;
    // The tween aims at where the hand is now, and parenting on arrival makes the ball follow it
    // afterwards. The wait below lasts the same 0.3 seconds, so "basket2" fires as the ball gets
    // there.
    Tween::Move(_ball, hand->Position(), 0.3f).OnComplete(hand, [hand, ball = _ball] { ball->SetParent(hand); });
    co_await Wait(0.3f);
    person->_animator->SetTrigger("basket2");
    co_await Wait(0.15f);
    person->MovePersonByX(15);
    co_await Wait(0.15f);
    // Noted only now: at the launch the camera is still on its way to the table.
    const Camera& view = *Camera::Main();
    // The current view is copied into _defaultEye so that the second DoCamera returns to what the
    // first one left.
    _defaultEye->Self().SetPosition(view.Self().Position()).SetRotation(view.Self().Rotation());
    _defaultEye->fieldOfView = view.fieldOfView;
    Eye::Instance().DoCamera(_eye, CutSeconds, false);
    co_await Wait(0.8f);

    Eye::Instance().DoCamera(_defaultEye, CutSeconds, false);
    Dunk(*dish);
    person->MovePersonByX(-5);
}

void SneakerReaction::Dunk(Node& dish) {
    const Vec3 top = dish.Position() + Vec3{0, 3, 0};
    Show(_tableCollider->SetPosition(dish.Position() + Vec3::Down));
    Instantiate(hitEffect, top);
    _ball->SetParent(dish);
    Tween::Move(_ball, top, 0.125f);
}
