#pragma once

#include "engine/Core.h"
#include "engine/render/Mesh.h"

class Person;

/// The alchemist improves the dish from two flasks, until it blows up.
class AlchemistReaction : public Component {
public:
    /// For the customer to host.
    Task Launch(Person& person, Node& dish);

    Ref<Node> _leftFlask, _rightFlask;
    Ref<Node> _leftLiquid, _rightLiquid;  ///< The left one carries a particle system.
    Prefab<> _explosionFx;
    MeshPtr _explodedFaceMesh;
    Ref<Node> _drop;

private:
    void OnCreate() override;
    Task Play(Ref<Person> person, Ref<Node> dish);
    Task Pour(Ref<Person> person);
};
