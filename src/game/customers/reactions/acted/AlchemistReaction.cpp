/*
 * Plays the alchemist's scene as one timed script: two flasks are poured, a drop swells and
 * vanishes, and the dish explodes. Play awaits Pour before touching the drop. The customer hosts
 * the returned task, which ends early if the customer or dish goes.
 */
#include "game/customers/reactions/acted/AlchemistReaction.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/utilities/ParticleSystemUtility.h"
#include "game/customers/Person.h"
#include "game/customers/reactions/Staging.h"

using namespace Staging;

void AlchemistReaction::OnCreate() {
    for (const Ref<Node>& prop : {_leftFlask, _rightFlask, _drop}) Hide(prop);
}

Task AlchemistReaction::Launch(Person& person, Node& dish) {
    return WhileThere(person, dish, Play(person, dish));
}

Task AlchemistReaction::Play(Ref<Person> person, Ref<Node> dish) {
    co_await NextFrame();
    co_await Pour(person);

    // The drop is authored where it is to appear; from there it goes with the head.
    _drop->SetParent(person->_dropTransform);
    // Not awaited, so the one-second wait includes the 0.2 seconds of growth.
    PopIn(_drop, 0.2f);
    co_await Wait(1);
    // The drop shrinks while the explosion starts; the face changes 0.3 seconds later, when the
    // drop is gone.
    Tween::Scale(_drop, 0, PopSeconds);
    Instantiate(_explosionFx, dish->Position());
    co_await Wait(0.3f);

    person->characterRenderer->mesh = person->characterRendererMove->mesh = _explodedFaceMesh;
    Hide(dish);
    co_await Wait(1.5f);
    person->MakeAlchemistSecondStep();
    co_await Wait(3.5f);
    person->AlchemicExit();
}

// Takes 4.05 seconds in all, the sum of its waits.
Task AlchemistReaction::Pour(Ref<Person> person) {
    Show(_leftFlask);
    Show(_rightFlask);
    person->MakeAlchemistFirstStep();
    Attach(_leftFlask, *person->_handsPosition);
    Attach(_rightFlask, *person->_rightHand);
    co_await Wait(0.3f);
    Show(_rightLiquid);
    co_await Wait(1);
    Hide(_rightLiquid);
    co_await Wait(0.75f);
    Show(_leftLiquid);
    co_await Wait(1);
    // Stops the emission instead of hiding the node, half a second before the flasks disappear.
    ParticleSystemUtility::SetEmission(_leftLiquid->Require<ParticleSystem>(), false, false);
    co_await Wait(0.5f);
    Hide(_leftFlask);
    Hide(_rightFlask);
    co_await Wait(0.5f);
}
