#pragma once

#include "engine/Core.h"

class Drager;

/// Picks one of some fixed viewpoints of the room by swipes. It starts switched off, and the game leaves it so.
class IdleCameraSwiper : public Component {
public:
    void SetActive(bool active) { SetEnabled(active); }
    /// After a brisk swipe, chooses the first viewpoint that lies against its direction.
    void CheckCameraTranslate();

    static inline bool& IsEnabled = RunStatic<bool>(false);

    std::vector<Ref<Node>> cameraPoints;
    int currentPointNumber = 0;

private:
    void OnCreate() override { SetEnabled(false); }
    void OnEnable() override;
    void OnDisable() override;

    Ref<Drager> drager;
    Vec2 dragVelocity;
};
