/*
 * Empties GL's error queue into the log and reads GL strings as std::string.
 */
#include "engine/render/gl.h"

#include <cstdio>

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
    // glGetString returns null on failure, and a std::string cannot be built from null.
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace engine::render
