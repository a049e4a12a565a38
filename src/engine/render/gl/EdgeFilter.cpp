/*
 * Draws a finished picture over the whole framebuffer twice, with two programs built from the same
 * shader files. The depth that the first pass leaves decides where the second may draw, so their
 * order matters.
 */
#include "engine/render/gl/EdgeFilter.h"

#include "engine/base/DataFiles.h"
#include "engine/render/gl/Program.h"

#include <GLES3/gl3.h>

namespace {

constexpr int PictureUnit = Program::ShadowMapUnit + 1;

void Build(const GlName& program, const std::string& switches) {
    // The version has to be the first line of a shader, so the switches follow it.
    const std::string head = "#version 300 es\nprecision highp float;\n" + switches;
    LinkProgram(program, "edge", head + DataFiles::Read("shaders/edges.vert"), head + DataFiles::Read("shaders/edges.frag"));
}

void Cover(const GlName& program, int width, int height) {
    glUseProgram(program.Id());
    glUniform1i(glGetUniformLocation(program.Id(), "uPicture"), PictureUnit);
    glUniform2f(glGetUniformLocation(program.Id(), "uTexel"), 1.f / width, 1.f / height);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace

EdgeFilter::EdgeFilter() {
    Build(mark, "#define MARK\n");
    Build(smooth, "");
}

void EdgeFilter::Draw(const GlName& picture, int width, int height) const {
    glBindVertexArray(noAttributes.Id());
    glActiveTexture(GL_TEXTURE0 + PictureUnit);
    glBindTexture(GL_TEXTURE_2D, picture.Id());
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Needed even for GL_ALWAYS, because GL writes no depth while the test is off.
    glEnable(GL_DEPTH_TEST);

    glDepthFunc(GL_ALWAYS);
    Cover(mark, width, height);
    glDepthFunc(GL_LEQUAL);
    Cover(smooth, width, height);

    glBindTexture(GL_TEXTURE_2D, 0);
    glBindVertexArray(0);
}
