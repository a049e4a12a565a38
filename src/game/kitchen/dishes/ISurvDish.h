#pragma once

class WokSurvingStartPhase;

/// The serving dish of a take-away order: a noodle box, a soup bowl or a tray.
class ISurvDish {
public:
    virtual ~ISurvDish() = default;

    virtual Node& DishObject() const = 0;
    virtual Node& Transform() const = 0;
    /// The section that dropped the dish, where later phases place themselves; null before there is one.
    virtual Node* StartSurvPosition() const = 0;
    virtual Vec3 DishPosition() const = 0;
    virtual void SetDishPosition(Vec3 position) = 0;
    /// The parent of the food that lies in the dish.
    virtual Node& CollectBagPosition() const = 0;
    /// The part of the world that counts as inside the dish.
    virtual Bounds GetBounds() const = 0;
    virtual void LaunchOnStartPhase(WokSurvingStartPhase& wokPhase) = 0;
    /// Makes the food travel with the dish. Ignored before `LaunchOnStartPhase`.
    virtual void AddFoodToDish(Node& food) = 0;
    virtual void AnimateFalling(bool isCompelteFall) = 0;

    /// The dish of the running order; null when it is no take-away order.
    static ISurvDish* Current();
};
