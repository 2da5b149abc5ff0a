/*
 * Ties the lifetime of GL objects to C++ values. The make functions ask GL for a name and hand it
 * to a handle, whose template argument is the matching delete function. Name 0 stands for nothing
 * owned, and moves rely on that to leave exactly one owner.
 */
#pragma once

#include <epoxy/gl.h>
#include <utility>

namespace mh::gl {

/// Owns one GL object name and deletes it with `Delete` when it goes; movable, not copyable.
/// Only ever created and destroyed while the window's context is current.
template <void (*Delete)(GLuint)> class Handle {
public:
    Handle() = default;
    // Takes over the name; nothing else may delete it afterwards.
    explicit Handle(GLuint id) : id_(id) {}
    // The source is left with 0, so its destructor deletes nothing.
    Handle(Handle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        // Without this test a self-move would delete the object it is meant to keep.
        if (this != &other) {
            reset();
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { reset(); }

    GLuint get() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    void reset() {
        if (id_) Delete(id_);
        // Cleared so that a second reset, or the destructor after one, does not delete the name
        // again.
        id_ = 0;
    }

private:
    GLuint id_ = 0;
};

inline void deleteBuffer(GLuint id) {
    glDeleteBuffers(1, &id);
}
inline void deleteVertexArray(GLuint id) {
    glDeleteVertexArrays(1, &id);
}
inline void deleteTexture(GLuint id) {
    glDeleteTextures(1, &id);
}
inline void deleteProgram(GLuint id) {
    glDeleteProgram(id);
}
inline void deleteShader(GLuint id) {
    glDeleteShader(id);
}
inline void deleteFramebuffer(GLuint id) {
    glDeleteFramebuffers(1, &id);
}

using Buffer = Handle<deleteBuffer>;
using VertexArray = Handle<deleteVertexArray>;
using Texture = Handle<deleteTexture>;
using Program = Handle<deleteProgram>;
using Shader = Handle<deleteShader>;
using Framebuffer = Handle<deleteFramebuffer>;

// GL only reserves a name here; the buffer itself comes into being when it is first bound.
inline Buffer makeBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return Buffer(id);
}
inline VertexArray makeVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return VertexArray(id);
}
inline Framebuffer makeFramebuffer() {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    return Framebuffer(id);
}
inline Texture makeTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return Texture(id);
}

} // namespace mh::gl
