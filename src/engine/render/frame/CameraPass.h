#pragma once

#include "engine/render/frame/Pass.h"

class Camera;
class DrawList;

/// Gathers what a camera sees of the running scene. A renderer that throws is logged and left out.
Pass CameraPass(const Camera& camera, float aspect, Unready unready);

/// Gathers flat layers in screen space.
Pass OverlayPass(const std::function<void(DrawList&)>& overlay, Unready unready);
