#pragma once

#include "engine/Core.h"

class Animator;
class Person;

/// The thief hides the dish in a hole in the counter just as an officer looks in, and is collected all the same.
class ThiefReaction : public Component {
public:
    void Launch(Person& person, Node& finishDish);

    Ref<Node> _policeman;
    Ref<Animator> _policeAnimator;
    Ref<Node> _trayFlipObject, _trayParentObject;
    Ref<Node> _policeCar, _smoke, _hole;

private:
    void OnCreate() override;
    Task Play(Ref<Person> person, Ref<Node> dish);
    void SetScene(const Person& person, Vec3 dishPosition);
};
