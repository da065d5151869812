#pragma once
// A linked GLSL ES 3.00 program with its uniform locations looked up once.
#include <string>
#include <string_view>

#include "engine/render/gl.h"

namespace engine::render {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // `defines` lines go right after the #version line. False with the compiler's log in *error.
    bool build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
               std::string_view defines, std::string* error);
    GLuint id() const { return program_; }
    GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }
    void use() const { glUseProgram(program_); }

private:
    GLuint program_ = 0;
};

}  // namespace engine::render
