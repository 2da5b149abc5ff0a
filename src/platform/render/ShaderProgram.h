#pragma once

#include "platform/render/GlResources.h"

#include <optional>
#include <string>

namespace mh {

/// A linked vertex + fragment program.
class ShaderProgram {
public:
    /// The program, or nothing with the compiler's complaint logged under `name`.
    static std::optional<ShaderProgram> build(const std::string& name, const char* vertexSource,
                                              const char* fragmentSource);

    GLuint id() const { return program_.get(); }
    GLint uniform(const char* name) const { return glGetUniformLocation(program_.get(), name); }

private:
    explicit ShaderProgram(gl::Program program) : program_(std::move(program)) {}
    gl::Program program_;
};

} // namespace mh
