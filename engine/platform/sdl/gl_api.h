// The OpenGL entry points the renderer uses, fetched at run time from the
// context through SDL so that nothing links against a GL library directly.
// SDL's GL header is included for the types and prototypes only: every call
// goes through the pointers of `GlApi`.
#pragma once

#ifndef ZEST_PLATFORM_ACCESS
#error "engine/platform is private to the zest engine: include zest's own headers (z_*.h)"
#endif

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1  // declares the prototypes `decltype` reads below
#endif
#include <SDL_opengl.h>

#include <string>

namespace zest {
namespace platform {

// clang-format does not settle on one layout for this list: it is kept by hand.
// clang-format off
#define ZEST_GL_FUNCTIONS(X)                                                                    \
    X(Viewport) X(Clear) X(ClearColor) X(Enable) X(Disable) X(BlendFunc) X(BlendFuncSeparate)   \
    X(GenTextures) X(DeleteTextures) X(BindTexture) X(TexImage2D) X(TexSubImage2D)              \
    X(TexParameteri) X(PixelStorei) X(ReadPixels) X(GetIntegerv) X(GetString) X(Finish)         \
    X(Flush) X(DrawElements) X(GetError) X(ActiveTexture) X(GenBuffers) X(DeleteBuffers)        \
    X(BindBuffer) X(BufferData) X(CreateShader) X(ShaderSource) X(CompileShader)                \
    X(GetShaderiv) X(GetShaderInfoLog) X(DeleteShader) X(CreateProgram) X(AttachShader)         \
    X(BindAttribLocation) X(LinkProgram) X(GetProgramiv) X(GetProgramInfoLog) X(UseProgram)     \
    X(DeleteProgram) X(GetUniformLocation) X(Uniform1i) X(Uniform1f) X(Uniform2f)               \
    X(EnableVertexAttribArray) X(VertexAttribPointer) X(GenFramebuffers)                        \
    X(DeleteFramebuffers) X(BindFramebuffer) X(FramebufferTexture2D)                            \
    X(CheckFramebufferStatus) X(BlitFramebuffer)
// clang-format on

struct GlApi {
#define ZEST_GL_MEMBER(name) decltype(&::gl##name) name = nullptr;
    ZEST_GL_FUNCTIONS(ZEST_GL_MEMBER)
#undef ZEST_GL_MEMBER

    // Fetches every entry point from the current context; on failure returns
    // false and names the first missing function in `missing`.
    bool load(std::string& missing);
};

}  // namespace platform
}  // namespace zest
