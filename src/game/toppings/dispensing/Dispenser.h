#pragma once

#include "engine/Core.h"
#include "game/customers/EmotionType.h"

class DishMainEffect;

/// What shakers and sauce jars have in common: the player takes one from its box and works it over the dish.
class Dispenser : public Component {
public:
    /// When it is put into the box.
    virtual void PrepareDecorate() = 0;
    /// When a drag begins.
    virtual void StartDecorate() = 0;
    virtual void StopDecorate() = 0;
    virtual void OnReturnDecorator() = 0;

    const Prefab<DishMainEffect>& DishMainEFfect() const { return _dishMainEffect; }
    /// Claims the dish's special effect, unless one of a higher priority has been claimed.
    void CheckForMainEffect() const;

    /// Shakes left that throw something. Jars go by time instead.
    int fuel = 10;
    /// Whether it works at `customRotationOnDecorating` in place of the mover's pose.
    bool customRotation = false;
    Vec3 customRotationOnDecorating;
    Vec3 customOffsetOnDecorating;
    /// What the customer ends up feeling when this effect wins.
    EmotionType customEmotion = EmotionType::Default;
    Prefab<DishMainEffect> _dishMainEffect;
};
