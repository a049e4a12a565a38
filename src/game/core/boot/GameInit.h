#pragma once

#include "engine/Core.h"

class RectTransform;

/// Fills the boot scene's bar, and lets the main scene in when the bar is full and the publishing kit is ready.
class GameInit : public Component {
public:
    static constexpr const char* MAIN_SCENE_NAME = "Main";

    /// From 0 to 1.
    void Fill(float n);
    Task SceneSwitch();

    Ref<RectTransform> loadingBar;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnUpdate() override;

    float fillValue = 0;
};
