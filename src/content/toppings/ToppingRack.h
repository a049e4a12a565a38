#pragma once

#include "engine/Core.h"

class AdsMediator;
class Animator;

/// The parts of a rack that the rules need.
struct ToppingRack {
    std::vector<Ref<Node>> slots;
    Ref<Node> rewardSlot;
    Ref<Animator> rewardAnimator;
    Ref<AdsMediator> offer;
    /// Its children mark the reward as locked.
    Ref<Node> stars;
};

/// How far a rack leans towards the camera, in degrees, and the distance between its slots.
constexpr float RackTilt = -20, RackSlotSpacing = 2.15f;

/// Makes `root`, which will be a child of the camera, a tray with two common slots and a reward slot. It shows above
/// the Next button at this field of view. What stands in a slot is 2 tall and centred on it.
ToppingRack AddToppingRack(Node& root, float fieldOfView = 75);
/// The tray alone, under three slots that lie in a row along x through the parent's origin.
void AddRackTray(Node& parent);
