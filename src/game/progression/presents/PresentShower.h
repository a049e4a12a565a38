#pragma once

#include "game/core/Singleton.h"

/// Copies an item's model to the origin of `parent`, at scale 0 and with its animator standing still.
Node& InstantiateWrapped(const Node& model, Node& parent);

/// The stage on which the present screens show the gift box and the item.
class PresentShower : public Singleton<PresentShower> {
public:
    void EnableChest();
    /// Answers the item's model, at scale 0. With `instantiatePresent` a gift box is made as well.
    Node& Instatiable(const Node& model, bool instantiatePresent);
    /// Clears the stage and hides it.
    void DisableChest();

    Ref<Node> presentParticles;
    /// The gift box.
    Prefab<> present;
    Ref<Node> presentBoxParent;
    Ref<Node> presentParent;

protected:
    void Setup() override {}

private:
    Ref<Node> presentBoxObject;
    Ref<Node> presentObject;
};
