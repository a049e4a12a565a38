#pragma once

#include "engine/Core.h"

class Camera;
class Person;

/// The customer dribbles a basketball and dunks it on the dish, with a cut to a second camera.
class SneakerReaction : public Component {
public:
    /// For the customer to host.
    Task Evaluating(Person& person);

    Ref<Node> _ball;  ///< Has an animator.
    Prefab<> hitEffect;
    Ref<Node> _tableCollider;
    Ref<Camera> _eye, _defaultEye;

private:
    void OnCreate() override { _tableCollider->SetActive(false); }
    Task Play(Ref<Person> person, Ref<Node> dish);
    void Dunk(Node& dish);
};
