#pragma once

#include "engine/render/Screen.h"
#include "engine/render/gl/GlName.h"

/// The margins of the window at its present size, painted once and kept on the GPU.
class GpuMargins {
public:
    GpuMargins();

    /// False once the window has been resized.
    bool FitsWindow() const;
    void CopyToWindow() const;

private:
    Screen::Viewport window = Screen::Window();
    GlName texture{GlName::Kind::Texture};
    GlName framebuffer{GlName::Kind::Framebuffer};
};
