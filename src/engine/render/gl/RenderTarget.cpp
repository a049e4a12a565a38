/*
 * Holds the framebuffers that passes are drawn into and gets the finished picture out of them.
 * Drawing starts in the sampled framebuffer, or directly in the plain one if there are no solids;
 * Resolve carries the picture over, and Bind follows the switch. Read and CopyToWindow take the
 * plain framebuffer, so Resolve has to come before them.
 */
#include "engine/render/gl/RenderTarget.h"

#include "engine/render/gl/EdgeFilter.h"
#include "engine/render/gl/Program.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace {

void Attach(const GlName& buffer, GLenum attachment, GLenum format, int samples, int width, int height) {
    // Attaches to whichever framebuffer is bound. A sample count of 0 gives ordinary storage.
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

void AttachTexture(const GlName& texture, int width, int height) {
    // Uses the unit after the shadow map's, so that the map stays bound.
    glActiveTexture(GL_TEXTURE0 + Program::ShadowMapUnit + 1);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Reading a texture while drawing into it is undefined, so it is not left bound.
    glBindTexture(GL_TEXTURE_2D, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
}

void Unpremultiply(Pixel& pixel) {
    if (pixel.a == 0 || pixel.a == 255) return;
    // A channel of 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128. The cap is for channels
    // brighter than their alpha, which additive drawing can leave.
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel = static_cast<std::uint8_t>(std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a));
    }
}

}  // namespace

RenderTarget::RenderTarget(int width, int height, int samples, const EdgeFilter* filter)
    : width(width), height(height), samples(samples), filter(filter) {
    glBindFramebuffer(GL_FRAMEBUFFER, sampled.Id());
    if (filter) {
        AttachTexture(unfiltered, width, height);
    } else {
        Attach(sampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, width, height);
    }
    // A framebuffer's attachments need equal sample counts, and the filter's colour texture has a
    // single sample.
    Attach(sampledDepth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, filter ? 0 : samples, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, plain.Id());
    Attach(plainColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0, width, height);
    // The filter can run before ordered passes that still need depth, so the plain framebuffer
    // borrows this buffer.
    if (filter) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sampledDepth.Id());
}

void RenderTarget::Begin(const Color& background, bool hasSolids) {
    resolved = !hasSolids;
    Bind();
    // Premultiplied like the rest of the picture: red 1 at alpha 0.5 is cleared to 0.5.
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void RenderTarget::Resolve() {
    if (resolved) return;
    // Set before Bind, which then picks the plain framebuffer for the filter to draw into.
    resolved = true;
    if (filter) {
        Bind();
        filter->Draw(unfiltered, width, height);
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plain.Id());
    // A multisampled blit needs source and target rectangles of the same size, so any scaling
    // waits for CopyToWindow.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, (resolved ? plain : sampled).Id());
    glViewport(0, 0, width, height);
}

Image RenderTarget::Read() const {
    Image image(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, plain.Id());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL returns the bottom row first, while an Image starts at the top.
    image.FlipRows();
    std::ranges::for_each(image.pixels, Unpremultiply);
    return image;
}

void RenderTarget::CopyToWindow(const Screen::Viewport& area) const {
    // The area is measured from the window's top and GL counts from the bottom. In a window 1080
    // high, an area at y 100 with height 900 starts at 80.
    const int bottom = Screen::Window().height - area.y - area.height;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, plain.Id());
    glBlitFramebuffer(0, 0, width, height, area.x, bottom, area.x + area.width, bottom + area.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}
