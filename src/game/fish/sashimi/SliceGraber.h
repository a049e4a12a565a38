#pragma once

#include "engine/Core.h"

class Rigidbody;
class SlicePhysic;
class SlicePlayer;

/// Rides behind the knife and peels one strip off its slab by the far end.
class SliceGraber : public Component {
public:
    void Prepare(SlicePlayer& player);
    /// Takes the strip unless it has one already, and answers whether it had.
    bool Track(::SlicePhysic& strip);
    Ref<::SlicePhysic> SlicePhysic() const { return slicePhysic; }

    /// False once it is disabled or its strip has flown off.
    bool inScreen = true;

protected:
    void OnDisable() override { inScreen = false; }

private:
    void OnUpdate() override;
    void Lift(Node& farEnd);

    Ref<::SlicePhysic> slicePhysic;
    Ref<SlicePlayer> slicePlayer;
    /// Turns the far end upright, once.
    std::optional<Tween> tweener;
};
