/*
 * Puts copies of the gift box and the item's model on the stage and remembers them, so that
 * `DisableChest` can destroy them.
 */
#include "game/progression/presents/PresentShower.h"

#include "engine/animation/Animator.h"

Node& InstantiateWrapped(const Node& model, Node& parent) {
    Node& copy = Instantiate(model, parent);
    // Not each model has an animator. One that does stands still until its screen wakes it, while
    // scale 0 keeps it out of sight.
    if (Animator* animator = copy.Get<Animator>()) animator->SetSpeed(0);
    return copy.SetLocalScale(0).SetLocalPosition({});
}

void PresentShower::EnableChest() {
    Self().SetActive(true);
    presentParticles->SetActive(true);
}

Node& PresentShower::Instatiable(const Node& model, bool instantiatePresent) {
    if (instantiatePresent) presentBoxObject = Instantiate(present, presentBoxParent);
    presentObject = InstantiateWrapped(model, *presentParent);
    presentParticles->SetActive(true);
    return *presentObject;
}

void PresentShower::DisableChest() {
    Self().SetActive(false);
    Destroy(presentBoxObject);
    Destroy(presentObject);
    presentParticles->SetActive(false);
}
