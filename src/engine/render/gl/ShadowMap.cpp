#include "engine/render/gl/ShadowMap.h"

#include "engine/render/gl/Program.h"

#include <GLES3/gl3.h>

ShadowMap::ShadowMap(int size) : size(size) {
    BindForSampling();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    // Each lookup compares four texels with the depth it is given and blends what it finds.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.Id(), 0);
}

void ShadowMap::BeginDrawing(int width, int height) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, width, height);
    // The outermost texels stay clear, so whatever lies beyond the fitted area is lit.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, width - 1, height - 1);
}

void ShadowMap::BindForSampling() const {
    glActiveTexture(GL_TEXTURE0 + Program::ShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
}
