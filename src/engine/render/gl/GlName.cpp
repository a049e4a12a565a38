/*
 * Makes and deletes GL objects, each stamped with the number of the context it was made in. After
 * a context has gone, its names may be given out again by the next, so deleting an old one could
 * destroy a new object.
 */
#include "engine/render/gl/GlName.h"

#include <GLES3/gl3.h>

namespace {

unsigned currentContext = 0;

}  // namespace

GlName::GlName(Kind kind) : kind(kind), context(currentContext) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &id); break;
        case Kind::Texture: glGenTextures(1, &id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id); break;
        case Kind::Program: id = glCreateProgram(); break;
    }
}

GlName::~GlName() {
    Release();
}

void GlName::Release() {
    if (!IsAlive()) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &id); break;
        case Kind::Texture: glDeleteTextures(1, &id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
        case Kind::Program: glDeleteProgram(id); break;
    }
    released = true;
}

bool GlName::IsAlive() const {
    return !released && context == currentContext;
}

// Makes every living GlName stale at once without a list of them. It makes no GL calls.
void GlName::ForgetAll() {
    ++currentContext;
}
