#pragma once

#include "engine/render/gl/GlName.h"

/// Smooths the edges of a finished picture. On a software renderer multisampling doubles the cost of a frame, because
/// hidden surfaces are then shaded too; this costs a fraction of that.
class EdgeFilter {
public:
    /// Throws std::runtime_error when its shaders do not compile.
    EdgeFilter();

    /// Draws the texture into the bound framebuffer, which has its size, and spoils that framebuffer's depth.
    void Draw(const GlName& picture, int width, int height) const;

private:
    GlName mark{GlName::Kind::Program};
    GlName smooth{GlName::Kind::Program};
    GlName noAttributes{GlName::Kind::VertexArray};
};
