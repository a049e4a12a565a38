#pragma once

#include "engine/Core.h"
#include "engine/render/Mesh.h"

class Person;

/// The officer jumps onto the counter, throws off the uniform and dances in beachwear.
class PolicemanReaction : public Component {
public:
    /// For the customer to host.
    Task Launch(Person& person, Node& dish);

    Curve _jumpY, _jumpDownY;  ///< Heights over a jump's progress.
    float _speedOfJump = 3;    ///< Jumps a second.
    float _jumpForce = 1;
    Ref<Node> _wear;
    MeshPtr _nakedMesh;

private:
    void OnCreate() override { _wear->SetActive(false); }
    Task Play(Ref<Person> person, Ref<Node> dish);
};
