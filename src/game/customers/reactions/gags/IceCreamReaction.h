#pragma once

#include "engine/Core.h"

class ParticleSystem;
class Person;
class SkinnedMeshRenderer;

/// A swirl of soft ice is piped onto the customer's head, ring by ring.
class IceCreamReaction : public Component {
public:
    void Launch(Person& person, Node& dish);
    void SetpUpPoopNewParent(Node& newParent) { _poop->SetParent(newParent); }

    Ref<Node> _poop;  ///< The swirl.
    Ref<SkinnedMeshRenderer> _poopSkinnedMesh;
    std::array<int, 6> _blendSteps{};  ///< The blend shapes of its stages, smallest first.
    float _duration = 0.25f;           ///< Of the next stage.
    Curve _durationCurve;
    Ref<ParticleSystem> _poopFx;
    float _fixer = 0.85f;  ///< Each stage takes this share of the one before.

private:
    void OnCreate() override { _poop->SetActive(false); }
    Task Pipe();
    /// Blends out of one stage, and into the next if there is one.
    void Grow(size_t stage);

    Ref<Person> _person;
};
