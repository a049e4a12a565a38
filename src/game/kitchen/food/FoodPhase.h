#pragma once

#include "engine/physics/Layers.h"

class Camera;
class FoodStand;
class PickBox;

namespace Inventory {
class Item;
}

/// What chopping and grating share: a box of foods before the camera, a tool over the dish, and the pour screen's Next.
class FoodPhase : public Component {
public:
    /// Picks the food under the pointer, when that goes down.
    void OnClick(bool down);
    /// Puts everything away and calls back. Nothing can be picked from then on.
    void OnComplete();

    Inventory::Item* MechanicItem() const { return mechanicItem; }

    Inventory::Item* mechanicItem = nullptr;
    Prefab<> foodBoxPrefab;
    Ref<Camera> _targetCamera;
    LayerMask rayMask = LayerMask::Default();

protected:
    static constexpr float CameraSeconds = 1;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Slides the box into view, unless it is there.
    void CreateFoodBox();
    /// Drops the tool onto the dish, and takes the Next button.
    void Begin(const Node& toolTemplate, Action onComplete);
    /// Returns the food, and takes the box and the tool out of view.
    Task ClearAway();

    virtual void OnFoodPicked() {}
    /// The completion, which ends by calling `OnCompleteAction`.
    virtual Task Finish() = 0;

    Ref<PickBox> box;
    Ref<FoodStand> tool;
    Action OnCompleteAction;

private:
    void Pick(Node& food);
    void ReturnHeldFood();
    void ReleaseNextButton();

    /// From the launch until Next.
    bool isPlaying = false;
};
