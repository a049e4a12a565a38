#pragma once

#include "game/kitchen/dishes/ISurvDish.h"

class Animator;
class MeshRenderer;

/// What the box, the soup bowl and the tray have in common.
class ServingDish : public Component, public ISurvDish {
public:
    /// The dish of the running order. Throws when the level has no phase that brings one.
    static ISurvDish& Required();

    Node& DishObject() const override { return Self(); }
    Node& Transform() const override { return Self(); }
    Node* StartSurvPosition() const override;
    Vec3 DishPosition() const override { return Self().Position(); }
    void SetDishPosition(Vec3 position) override { Self().SetPosition(position); }
    Node& CollectBagPosition() const override { return Self(); }
    Bounds GetBounds() const override;
    void LaunchOnStartPhase(WokSurvingStartPhase& wokPhase) override;
    void AddFoodToDish(Node& food) override;
    void AnimateFalling(bool isCompelteFall) override;

    const std::vector<Ref<Node>>& Foods() const { return foods; }

    /// Never drawn: its bounds are the inside of the dish.
    Ref<MeshRenderer> boundingBoxMR;

private:
    virtual void PlayLandingSound() const = 0;

    std::vector<Ref<Node>> foods;
    bool isLaunched = false;
    Ref<Animator> _animator;
    Ref<WokSurvingStartPhase> _wokSurvingStartPhase;
};
