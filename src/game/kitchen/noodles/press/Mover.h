#pragma once

/// Lets a drag anywhere on the screen steer an object over a horizontal circle.
class Mover : public Component {
public:
    void SetMovableObject(Node& movableObject, bool moveToStartPoint);
    /// Leaves the object where it is, and answers it.
    Node* UnsetMovableObject();
    Node* CurrentMovableObject() const { return currentMovableObject.Get(); }

    /// The middle of the circle.
    Ref<Node> startPosition;
    float boundingSphereRadius = 1;
    /// The gain of the drag.
    float speed = 1;
    /// The rate per second at which the object catches up.
    float moveSmooth = 10;
    Event<> onStartMove, onMove, onStopMove;
    /// The last step of the drag, in pixels along the world's axes.
    Vec3 deltaPos;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDrag(Vec2 delta);

    Ref<Node> currentMovableObject;
    Vec3 movePoint;
    bool hasCurrentMovableObject = false;
    Tween moveTweener;
};
