#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/GlName.h"

/// A texture on the GPU, premultiplied and mipmapped.
///
/// The software renderer compiles a shader anew for each mix of wrap mode and power-of-two sides. To leave only two,
/// a repeating texture is stretched to powers of two and a clamped one is padded to sides that are not.
struct GpuTexture {
    /// Binds the texture to the active unit, uploading it first when it has changed or was released.
    static const GpuTexture& Bind(Texture& texture);
    /// Counts a frame, and now and then releases what has not been bound for a while.
    static void EndFrame();
    /// Releases the textures that none of the last `frames` frames bound.
    static void ReleaseUnbound(unsigned frames);

    GlName name{GlName::Kind::Texture};
    Vec2 share{1, 1};  ///< How much of the width and height is picture and not padding.
    unsigned version = 0;
    std::uint64_t lastBound = 0;  ///< The frame.
    std::size_t texels = 0;
};
