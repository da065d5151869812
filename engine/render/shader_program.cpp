/*
 * Compiles a vertex and a fragment shader from source text, links them and owns the resulting GL
 * program. Both sources get the same define lines before compiling; a compile or link failure puts
 * the driver's log in the error string and frees the objects made so far. Building needs a current
 * GL context.
 */
#include "engine/render/shader_program.h"

#include <vector>

namespace engine::render {

namespace {

GLuint compile(GLenum stage, const std::string& source, const std::string& name, std::string* error) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The driver may report length 0 when it has no log, so the buffer keeps at least one zero
    // byte and log.data() is still a valid string.
    std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    if (error)
        *error = name + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") + " shader: " + log.data();
    glDeleteShader(shader);
    return 0;
}

std::string withDefines(std::string_view source, std::string_view defines) {
    std::string text(source);
    if (defines.empty()) return text;
    std::size_t lineEnd = text.find('\n');
    // GLSL wants #version first, so the defines go in after the first line break, ahead of any
    // #ifdef that tests them.
    text.insert(lineEnd == std::string::npos ? text.size() : lineEnd + 1, std::string(defines) + "\n");
    return text;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
                          std::string_view defines, std::string* error) {
    const std::string label(name);
    GLuint vs = compile(GL_VERTEX_SHADER, withDefines(vertexSource, defines), label, error);
    if (!vs) return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, withDefines(fragmentSource, defines), label, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // While attached, the shaders are only flagged for deletion; GL frees them along with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
        glGetProgramInfoLog(program, length, nullptr, log.data());
        if (error) *error = label + " program: " + log.data();
        glDeleteProgram(program);
        return false;
    }
    // The old program goes only once the new one has linked, so a failed rebuild leaves it usable.
    // After a successful one, uniform locations must be looked up again.
    if (program_) glDeleteProgram(program_);
    program_ = program;
    return true;
}

}  // namespace engine::render
