#pragma once

#include "engine/physics/PhysicsMaterial.h"
#include "game/kitchen/food/BoxedFood.h"

class Rigidbody;
class Substance;

namespace Salat {

/// A fallen slice. Once it has lain still in the dish for a moment it fixes itself where it lies: while slices keep
/// landing the pile under them never sleeps, and each slice in it would go on costing as much as one that is moving.
class Slice : public Component {
private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    bool IsStill() const;

    Ref<Rigidbody> body;
    Ref<Substance> substance;
    /// Steps in a row that it has lain still.
    int stillSteps = 0;
};

/// A food to chop. It is made of ready-cut slices, and is fed along its own -z.
class Food : public BoxedFood {
public:
    /// Feeds it by `speed` units a second for one step.
    void MoveModelToKnife(float speed);
    /// Lets the next slice, or all that are left, fall into the dish.
    void SeparateParts(bool all);
    /// Fixes its fallen slices where they lie.
    void FreezeParts();

    /// How many whole slices its length holds.
    int PotentialSlices() const { return int(cutLength / DistanceToCut); }
    Color PSColor() const { return psColor; }

    /// A slice slides freely at first, and then grips.
    PhysicsMaterial zeroFricMat{.friction = 0}, midFricMat;
    /// Its children are the slices, each with a collider that is switched off; the last is cut first.
    Ref<Node> partsParent;
    /// The thickness of a slice.
    float DistanceToCut = 0.25f;
    /// Of the bits that fly from the knife.
    Color psColor;
    /// How far it has been fed since the last cut.
    float distance = 0;

private:
    void OnCreate() override;
    void Drop(Node& piece);

    std::vector<Ref<Rigidbody>> partsRigidBody;
};

}  // namespace Salat
