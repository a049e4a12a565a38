#pragma once

#include "engine/render/gl/GlName.h"

/// The depth texture that the key light sees.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    /// Clears it and sends draws to its corner of the given size.
    void BeginDrawing(int width, int height) const;
    void BindForSampling() const;

    const int size;

private:
    GlName texture{GlName::Kind::Texture};
    GlName framebuffer{GlName::Kind::Framebuffer};
};
