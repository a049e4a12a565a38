#pragma once

#include "game/toppings/dispensing/Dispenser.h"

struct PointerEvent;

/// Carries the shaker or jar that the player took: it flies it over the dish, and works it while the finger drags.
class DispenserMover : public Component {
public:
    void SetDecorator(Dispenser& decorator);
    /// Lets go of what it holds and answers it; the caller flies it back to its slot.
    Ref<Dispenser> ReturnDecorator();
    /// The one taken last, also after it has been returned.
    Ref<Dispenser> CurrentDecorator() const { return currentDecorator; }
    /// True once the held one has arrived and follows the finger.
    bool HasCurrentDecorator() const { return hasCurrentDecorator; }

    /// The working point over the dish.
    Ref<Node> startPosition;
    /// How far from the working point a drag may lead.
    float boundingSphereRadius = 0;
    /// In tens of units a second, however fast the finger moves.
    float speed = 0;
    float moveSmooth = 0;

protected:
    /// Euler angles in the world.
    virtual Vec3 WorkingRotation() const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Task PickUp();
    void StopPickUp();
    bool IsHolding() const { return hasCurrentDecorator && currentDecorator; }
    void OnBeginDrag();
    void OnDrag(const PointerEvent& event);
    void OnEndDrag();

    Ref<Dispenser> currentDecorator;
    Vec3 startDecoratorScale;
    /// Where the held one is heading.
    Vec3 movePoint;
    bool hasCurrentDecorator = false;
    bool isDragBegining = false;
    Tween rotateTweener, moveTweener, scaleTweener;
};
