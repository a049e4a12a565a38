/*
 * Puts a clown's face over the customer's own and sends the dish off with a balloon. Both props
 * begin at scale zero, so they stay unseen until launched.
 */
#include "game/customers/reactions/gags/FriesReaction.h"

#include "game/customers/Person.h"
#include "game/customers/reactions/Staging.h"
#include "game/customers/reactions/props/ClownEmotion.h"

void FriesReaction::OnCreate() {
    _clownFace->Self().SetLocalScale(0);
    _balloon->SetLocalScale(0);
}

void FriesReaction::Launch(Person& person) {
    Node& face = _clownFace->Self().SetLocalScale(1);
    _clownFace->CreateHair();
    _clownFace->Happy();
    face.SetParent(person._headTransform);
    // Set after the reparenting, in world space, so the painted face lands exactly on the real
    // one, which is hidden last.
    face.SetPosition(person._faceTransform->Position()).SetRotation(person._faceTransform->Rotation());
    Staging::Hide(person._faceTransform);
}

void FriesReaction::MakeAsHappy() {
    _clownFace->Happy();
}

void FriesReaction::MakeAsAngry() {
    _clownFace->Sad();
}

void FriesReaction::MakeAsScare() {
    _clownFace->Scare();
}

void FriesReaction::LaunchBalloon(Node& dish) {
    StartTask(FloatAway(dish));
}

Task FriesReaction::FloatAway(Ref<Node> dish) {
    Tween::Scale(_balloon->SetPosition(dish->Position() + Vec3{0, 5, 0}), 3, 1.2f);
    co_await Wait(1);
    // The swelling takes 1.2 seconds and the rise starts after 1, so the two overlap briefly.
    Staging::MoveBy(_balloon, {0, 50, 0}, 5);
    co_await Wait(0.25f);
    // The dish may have gone during the waits.
    if (dish) dish->SetParent(_balloon);
}
