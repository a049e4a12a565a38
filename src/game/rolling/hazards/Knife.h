#pragma once

#include "game/rolling/hazards/Blade.h"

class KnifeTrail;

/// A pendulum blade beside the track. It only threatens: it never touches the roll.
class Knife : public Blade {
public:
    /// The limits of the swing, in degrees.
    Vec2 angle{-45, 45};
    /// The phase of the swing.
    float time = 0;
    Prefab<KnifeTrail> trailPrefab;
    Ref<Node> _sliceSpawnPosition;

private:
    void OnUpdate() override;

    /// That of the present forward swing.
    Ref<KnifeTrail> _sliceTrail;
};
