#pragma once

#include "game/kitchen/noodles/NoodleData.h"

class NoodlePhysic;

/// A nozzle of the press, which pushes a noodle out along its node's +z.
class NoodleExtruder : public Component {
public:
    /// A press extrudes for a short while at least. A release cuts the noodle off and pushes out the tail of the next.
    void Extrude(bool active);
    /// Whatever the argument, destroys the noodle that hangs from the nozzle two seconds from now.
    void SetEnables(bool isEnabled);
    void BeginExtrude();
    void EndExtrude();

    /// Every noodle that it has made; some may be gone.
    const std::vector<Ref<NoodlePhysic>>& AllNoodles() const { return allNoodles; }

    NoodleDataPtr noodleData;
    /// Units a second.
    float speed = 3;
    /// The length of the tail, in units.
    float timeOfFreeExtruding = 2;

private:
    void OnPhysicsStep() override;
    void Press();
    void Release();
    Task Rest();
    Task ExtrudeTail();
    void DestroyCurrentNoodles();

    bool isExtrude = false;
    Ref<NoodlePhysic> currentNoodle;
    std::vector<Ref<NoodlePhysic>> allNoodles;
    /// The last press is too recent to be released.
    bool isRest = false;
    bool isPointerForce = true;
    TaskHandle resting;
    TaskHandle freeExtruding;
};
