#pragma once

#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlName.h"

class EdgeFilter;

/// An off-screen picture: a buffer with depth for solids, which is smoothed into a plain one, by resolving its samples
/// or by a filter. Flat layers are cheaper to draw after that.
class RenderTarget {
public:
    /// With a filter there is no multisampling, and the plain buffer has depth too.
    RenderTarget(int width, int height, int samples, const EdgeFilter* filter);

    /// Starts a picture; draws go to the buffer for solids, if it has any.
    void Begin(const Color& background, bool hasSolids);
    /// Draws go to the plain buffer from now on.
    void Resolve();
    /// Makes it the target again after another was used.
    void Bind() const;

    /// The resolved picture.
    Image Read() const;
    void CopyToWindow(const Screen::Viewport& area) const;

    const int width;
    const int height;
    const int samples;
    const EdgeFilter* const filter;

private:
    GlName sampledColor{GlName::Kind::Renderbuffer};
    GlName unfiltered{GlName::Kind::Texture};
    GlName sampledDepth{GlName::Kind::Renderbuffer};
    GlName sampled{GlName::Kind::Framebuffer};
    GlName plainColor{GlName::Kind::Renderbuffer};
    GlName plain{GlName::Kind::Framebuffer};
    bool resolved = false;
};
