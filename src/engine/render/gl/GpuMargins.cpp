/*
 * Paints the margins once into a texture and then copies them to the window by blitting from a
 * framebuffer, without a shader. The size is fixed at construction, so a new object is needed once
 * FitsWindow is false.
 */
#include "engine/render/gl/GpuMargins.h"

#include "engine/render/frame/Margins.h"
#include "engine/render/gl/Program.h"

#include <GLES3/gl3.h>

GpuMargins::GpuMargins() {
    Image picture = Margins::Paint();
    // GL takes the bottom row first.
    picture.FlipRows();
    glActiveTexture(GL_TEXTURE0 + Program::ShadowMapUnit + 1);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, picture.width, picture.height);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
}

bool GpuMargins::FitsWindow() const {
    return window.width == Screen::Window().width && window.height == Screen::Window().height;
}

void GpuMargins::CopyToWindow() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    for (const Screen::Viewport& area : Margins::Areas()) {
        // Areas count y from the top, GL from the bottom: in a window 1000 high, an area at y 0 of
        // height 100 spans 900 to 1000.
        const int top = window.height - area.y, bottom = top - area.height, right = area.x + area.width;
        glBlitFramebuffer(area.x, bottom, right, top, area.x, bottom, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
}
