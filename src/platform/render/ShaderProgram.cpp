/*
 * Turns a vertex and a fragment source into a linked GL program. The build step compiles both
 * stages, links them and hands the program back by move; a failure at either point fetches GL's
 * own text, logs it under the given name and yields nothing. A GL context must be current.
 */
#include "platform/render/ShaderProgram.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <vector>

namespace mh {
namespace {

std::string infoLog(GLuint id, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(id, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(id, GL_INFO_LOG_LENGTH, &length);
    // GL reports a length of 0 when there is no log; the one zeroed byte then still makes a valid
    // empty string.
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    program ? glGetProgramInfoLog(id, length, nullptr, text.data())
            : glGetShaderInfoLog(id, length, nullptr, text.data());
    return text.data();
}

std::optional<gl::Shader> compile(const std::string& name, GLenum stage, const char* source) {
    gl::Shader shader(glCreateShader(stage));
    glShaderSource(shader.get(), 1, &source, nullptr);
    glCompileShader(shader.get());
    GLint ok = GL_FALSE;
    glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &ok);
    if (!ok) {
        Log::error("The " + name + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                   " shader does not compile: " + infoLog(shader.get(), false));
        return std::nullopt;
    }
    return shader;
}

} // namespace

std::optional<ShaderProgram> ShaderProgram::build(const std::string& name, const char* vertexSource,
                                                  const char* fragmentSource) {
    auto vs = compile(name, GL_VERTEX_SHADER, vertexSource);
    auto fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Checked only after both stages were compiled, so one run logs the errors of both.
    if (!vs || !fs) return std::nullopt;
    gl::Program program(glCreateProgram());
    glAttachShader(program.get(), vs->get());
    glAttachShader(program.get(), fs->get());
    glLinkProgram(program.get());
    GLint ok = GL_FALSE;
    glGetProgramiv(program.get(), GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::error("The " + name + " shaders do not link: " + infoLog(program.get(), true));
        return std::nullopt;
    }
    // GL keeps a deleted shader alive while it is attached to a program; once detached, both can
    // go with vs and fs.
    glDetachShader(program.get(), vs->get());
    glDetachShader(program.get(), fs->get());
    return ShaderProgram(std::move(program));
}

} // namespace mh
