#pragma once

#include "engine/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

/// Draws its node only while the camera is near enough for it to matter.
class NearDetail : public Component {
    static constexpr float Reach = 260;

    void OnLateUpdate() override {
        const Ref<Camera> camera = Camera::Main();
        if (camera)
            Self().Require<Renderer>().SetEnabled(Vec3::Distance(camera->Self().Position(), Self().Position()) < Reach);
    }
};
