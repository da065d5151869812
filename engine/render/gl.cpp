/*
 * Queries on the current GL context for pending errors, strings and extensions; each needs a
 * context current on the calling thread.
 */
#include "engine/render/gl.h"

#include <cstdio>
#include <cstring>

#include "engine/core/log.h"

namespace engine::render {

bool checkGl(const char* where) {
    bool clean = true;
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        clean = false;
        char code[16] = {};
        std::snprintf(code, sizeof code, "0x%04X", e);
        log::error(std::string("GL error ") + code + " at " + where);
    }
    return clean;
}

std::string glString(unsigned name) {
    const GLubyte* text = glGetString(name);
    // glGetString returns null on an error, and a std::string must not be built from null.
    return text ? reinterpret_cast<const char*>(text) : "";
}

bool hasExtension(const char* name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const GLubyte* e = glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i));
        // The whole name must match; a longer name that only starts with it does not count.
        if (e && std::strcmp(reinterpret_cast<const char*>(e), name) == 0) return true;
    }
    return false;
}

}  // namespace engine::render
