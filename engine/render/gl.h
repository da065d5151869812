#pragma once
// The one place GL headers come in: OpenGL ES 3.0, as on phones.
#include <GLES3/gl3.h>

#include <string>

namespace engine::render {

// Drains the GL error queue; logs the errors with `where` and returns false if there were any.
bool checkGl(const char* where);
std::string glString(unsigned name);
// Whether the current context lists the extension `name`.
bool hasExtension(const char* name);

}  // namespace engine::render
