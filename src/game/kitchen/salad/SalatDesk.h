#pragma once

#include "game/kitchen/food/FoodStand.h"

class Animator;
class ParticleSystem;
class PhaseProgressBar;

namespace Salat {
class Food;
}

/// The chopping board. While the screen is held it feeds its food under the player's knife, a slice at a time.
class SalatDesk : public FoodStand {
public:
    /// The feed is the asked speed, at most `maxDelta`, times `DownSpeed`.
    static constexpr float DownSpeed = 0.2f, maxDelta = 14;

    /// The bar is full at `total` slices.
    void SetProgressBar(PhaseProgressBar& bar, int total);
    void OnTap(bool down);
    void MovePoint(float speed);
    void DoSliceEffects();
    int SlicesCount() const { return slicesCount; }

    /// The knife and the cut effects are made here.
    Ref<Node> KnifeParent;
    /// The part that shakes.
    Ref<Node> deskTransform;
    std::vector<Prefab<ParticleSystem>> cutPS;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    float Magnification() const override { return 2.4f; }
    Salat::Food& Food() const;
    void Slice();
    Task Shake();

    Ref<Animator> knifeAnimator;
    Ref<PhaseProgressBar> phaseProgressBar;
    int slicesCount = 0;
    int allSlicesCount = 1;
    bool cutting = false;
    Tween deskRotVibroTweeener;
    TaskHandle tapticCoroutine;
};
