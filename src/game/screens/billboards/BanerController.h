#pragma once

#include "engine/Core.h"

class Environment;

/// Puts the billboards of the current order along the counter.
class BanerController : public Component {
public:
    /// The two positions are those of the order table and of the next one.
    void ShowBaner(Vec3 positionBaner, Vec3 positionEnd, Environment& environment);
    void HideBaner();

    /// The wide and the narrow billboard.
    Prefab<> baner_32x5, baner_1x5;
    /// What stands now; each may be empty.
    Ref<Node> _baner, _banerFish, _banerTvo;
};
