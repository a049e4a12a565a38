#pragma once

#include "game/core/haptics/HapticTypes.h"
#include "game/customers/EmotionType.h"

class DishMainEffect;
class Renderer;

/// A food that is taken from a box to be chopped or grated. Its node carries the collider by which it is picked.
class BoxedFood : public Component {
public:
    /// Seconds of every move between the box and the tool.
    static constexpr float MoveSeconds = 0.4f;

    /// Poses the model for the tool, as far advanced as it was left.
    void OnGet();
    /// Poses the model for the box.
    void OnReturn();
    /// Claims the dish's special effect, if it has one.
    void CheckForMainEffect() const;

    EmotionType CustomEmotion() const { return customEmotion; }
    const Prefab<DishMainEffect>& DishMainEffe() const { return _dishMainEffect; }
    Renderer* FoodRenderer() const;
    float CutLength() const { return cutLength; }
    float CutSpeedMultiplier() const { return cutSpeedMultiplier; }
    HapticTypes HapticType() const { return _hapticType; }
    /// Whether it is used up.
    bool IsRubbed() const { return isRubbed; }

    EmotionType customEmotion = EmotionType::Default;
    Prefab<DishMainEffect> _dishMainEffect;
    /// The part that is fed into the blade.
    Ref<Node> model;
    Ref<Node> cutPlane;
    /// How hard a piece is thrown off.
    float force = 0;
    HapticTypes _hapticType = HapticTypes::LightImpact;
    /// How much there is to cut, in the food's own units.
    float cutLength = 1;
    float cutSpeedMultiplier = 1;
    /// Added to the model's pose while it lies in the box.
    Vec3 rotationOnBox, foodBoxOffset;

protected:
    void OnCreate() override;
    void SetClipping(bool on);
    /// Feeds the model into the blade, in the food's own space.
    void Advance(Vec3 step);
    /// All that it has been fed in so far.
    Vec3 Advanced() const { return currentModelLocalPosition - startLocalModelOffset; }

    bool isRubbed = false;

private:
    void PoseModel(Vec3 position, Quat rotation);

    Ref<Renderer> renderer;
    Vec3 currentModelLocalPosition, startLocalModelOffset;
    Quat startRotation;
    Tween rotTweener, moveTweener;
};
