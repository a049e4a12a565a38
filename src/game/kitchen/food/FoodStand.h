#pragma once

class BoxedFood;

/// The chopping desk or the grater: a tool that holds one food at a time.
class FoodStand : public Component {
public:
    /// Brings the food over; work on it can begin when it has arrived.
    virtual void SetFood(Node& newFood);
    /// Lets go of the food, and answers it.
    virtual Node* ReturnFood();
    void StopAllAnimations();

    BoxedFood* CurrentFood() const;
    /// The food has arrived and is not used up.
    bool HasFood() const { return hasFood; }
    /// The same, or it is on its way.
    bool HoldsFood() const { return hasFood || placing.IsRunning(); }

    /// A placed food takes the rotation of the one and the position of the other.
    Ref<Node> foodPos, pointer;

protected:
    /// How much larger a food is here than in the box.
    virtual float Magnification() const = 0;
    virtual void OnFoodPlaced() {}

    Ref<BoxedFood> food;
    bool hasFood = false;

private:
    Task Place();

    Vec3 startDecoratorScale;
    Tween moveTweener;
    TaskHandle placing;
};
