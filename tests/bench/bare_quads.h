// The benchmarks' reference path: textured coloured quads drawn with bare
// OpenGL calls (the layer's own shader and vertex format, one upload and one
// draw per full buffer) into the frame the layer has bound.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/gl_api.h"
#include "platform/sdl/gl_renderer.h"

namespace bench {

class BareQuads {
public:
    zest::platform::GlApi gl;

    bool init(const std::uint32_t* texels, int tw, int th) {
        std::string error;
        if (!gl.load(error) || !program_.build(gl, error)) {
            std::fprintf(stderr, "bare path: %s\n", error.c_str());
            return false;
        }
        gl.GenBuffers(1, &vbo_);
        gl.GenBuffers(1, &ibo_);
        std::vector<std::uint16_t> idx =
            zest::platform::quadIndices(zest::platform::kMaxBatchQuads);
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * 2), idx.data(),
                      GL_STATIC_DRAW);
        gl.GenTextures(1, &texture_);
        gl.BindTexture(GL_TEXTURE_2D, texture_);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tw, th, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                      texels);
        vertices_.resize(static_cast<std::size_t>(zest::platform::kMaxBatchQuads) * 4);
        return true;
    }

    // Called between beginScene and endScene, before the first quad of a
    // frame: the shader, texture, blending and buffers of the path.
    void begin(int frameWidth, int frameHeight) {
        gl.UseProgram(program_.program);
        gl.Uniform2f(program_.scale, 2.0f / static_cast<float>(frameWidth),
                     -2.0f / static_cast<float>(frameHeight));
        gl.Uniform1i(program_.sampler, 0);
        gl.Uniform1i(program_.colorAdd, 0);
        gl.ActiveTexture(GL_TEXTURE0);
        gl.BindTexture(GL_TEXTURE_2D, texture_);
        gl.Enable(GL_BLEND);
        zest::platform::applyQuadBlend(gl, zest::platform::kBlendAlphaBlend);
        gl.BindBuffer(GL_ARRAY_BUFFER, vbo_);
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        zest::platform::setQuadVertexLayout(gl);
        count_ = 0;
    }

    // The four corners of the next quad, to be filled by the caller.
    zest::platform::GlVertex* next() {
        if (count_ == zest::platform::kMaxBatchQuads) end();
        return &vertices_[static_cast<std::size_t>(count_++) * 4];
    }

    // Draws what is still buffered.
    void end() {
        if (count_ > 0) {
            gl.BufferData(GL_ARRAY_BUFFER,
                          static_cast<GLsizeiptr>(static_cast<std::size_t>(count_) * 4 *
                                                  sizeof(zest::platform::GlVertex)),
                          vertices_.data(), GL_STREAM_DRAW);
            gl.DrawElements(GL_TRIANGLES, count_ * 6, GL_UNSIGNED_SHORT, nullptr);
        }
        count_ = 0;
    }

    void release() {
        gl.DeleteBuffers(1, &vbo_);
        gl.DeleteBuffers(1, &ibo_);
        gl.DeleteTextures(1, &texture_);
        program_.release(gl);
    }

private:
    zest::platform::QuadProgram program_;
    GLuint vbo_ = 0, ibo_ = 0, texture_ = 0;
    std::vector<zest::platform::GlVertex> vertices_;
    int count_ = 0;
};

inline double seconds(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace bench
