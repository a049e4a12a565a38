#pragma once

#include "engine/Core.h"

class Drager;

/// Lets the player drag the camera over the room, inside a border. It shares its node with the room.
class RoomCameraMover : public Component {
public:
    void SetActive(bool active) { SetEnabled(active); }
    /// Takes up the camera where something else has put it.
    void RestAt(Vec3 position);
    /// Where two segments cross on the floor plane; touching is not crossing.
    static std::optional<Vec3> IsIntersected(Vec3 start1, Vec3 end1, Vec3 start2, Vec3 end2);

    /// Off while a tutorial or the kitchen's opening has the camera.
    static inline bool& IsEnabled = RunStatic<bool>(true);

    /// The point that the camera follows. Its axes turn a drag into a direction on the floor.
    Ref<Node> cameraPositionTransform;
    /// Under 60, or a glide would grow from frame to frame.
    float speed = 10;
    /// A point inside the border, whose corners are the children of `borderPointsParent`.
    Ref<Node> center;
    Ref<Node> borderPointsParent;

private:
    void OnCreate() override { movingPoint = cameraPositionTransform->Position(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void KeepInsideBorder();

    Ref<Drager> drager;
    Vec3 dragVelocity;
    Vec3 movingPoint;
    bool isDrag = false;
};
