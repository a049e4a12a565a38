#pragma once

#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlName.h"

/// An off-screen picture: a multisampled buffer with depth for solids, which is resolved into a plain one. Flat layers
/// are cheaper to draw after that.
class RenderTarget {
public:
    RenderTarget(int width, int height, int samples);

    /// Starts a picture; draws go to the multisampled buffer.
    void Begin(const Color& background);
    /// Draws go to the plain buffer from now on, without depth.
    void Resolve();
    /// Makes it the target again after another was used.
    void Bind() const;

    /// The resolved picture.
    Image Read() const;
    void CopyToWindow(const Screen::Viewport& area) const;

    const int width;
    const int height;
    const int samples;

private:
    GlName sampledColor{GlName::Kind::Renderbuffer};
    GlName sampledDepth{GlName::Kind::Renderbuffer};
    GlName sampled{GlName::Kind::Framebuffer};
    GlName plainColor{GlName::Kind::Renderbuffer};
    GlName plain{GlName::Kind::Framebuffer};
    bool resolved = false;
};
