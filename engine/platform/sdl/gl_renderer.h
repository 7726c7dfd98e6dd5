// The quad renderer of the SDL backend: an off-screen target of the frame
// size that is never cleared, batched textured quads drawn into it, textures
// whose pixels live in the GL driver alone (a lock reads them back into a
// buffer that lives until the unlock), and the presentation of the target
// scaled and letterboxed into the window.
#pragma once

#ifndef ZEST_PLATFORM_ACCESS
#error "engine/platform is private to the zest engine: include zest's own headers (z_*.h)"
#endif

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/gl_api.h"
#include "platform/sdl/window_view.h"

namespace zest {
namespace platform {

// What the renderer uploads per vertex: position in frame pixels, texture
// coordinates and the colour as it comes (0xAARRGGBB, read by the shader as
// four normalised bytes B, G, R, A in memory order).
struct GlVertex {
    float x, y, u, v;
    std::uint32_t col;
};

// Quads per draw call; the shared index buffer has 16-bit indices.
constexpr int kMaxBatchQuads = 8192;

// The shader, vertex layout and blend settings every quad is drawn with.
// The benchmark's bare path uses the same pieces, so the two measure only
// the difference in how quads reach the GPU.
struct QuadProgram {
    GLuint program = 0;
    GLint scale = -1;  // vec2: 2 / frame width, -2 / frame height
    GLint colorAdd = -1;
    GLint sampler = -1;

    bool build(const GlApi& gl, std::string& error);
    void release(const GlApi& gl);
};
// Points the three vertex attributes at the bound array buffer of GlVertex.
void setQuadVertexLayout(const GlApi& gl);
// Sets the blend function for the alpha part of a blend flag set.
void applyQuadBlend(const GlApi& gl, int blend);
// Indices of `quads` quads as two triangles each (0 1 2, 0 2 3 per quad).
std::vector<std::uint16_t> quadIndices(int quads);

class GlRenderer {
public:
    GlRenderer() = default;
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Needs the GL context current. Makes the target opaque black once.
    bool init(int width, int height, std::string& error);
    void release();
    bool ready() const { return fbo_ != 0; }
    const GlApi& gl() const { return gl_; }
    GLuint targetFramebuffer() const { return fbo_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Binds the target and the renderer's own state afresh (another user of
    // the context may have changed it since the last frame).
    void beginFrame();
    void renderQuad(const Quad& quad);
    void flush();
    // Draws the target into the window's drawable of the given size;
    // the caller swaps afterwards.
    void present(int drawableW, int drawableH);
    // Returns once everything asked of the driver so far is drawn.
    void waitForFrame();
    // The target as 0xAARRGGBB, top row first.
    bool readFrame(std::vector<std::uint32_t>& pixels);

    // `pixels` (0xAARRGGBB rows of `rowLength` pixels, 0 = `width`) may be
    // null for a transparent black texture.
    Texture createTexture(int width, int height, const std::uint32_t* pixels, int fileWidth,
                          int fileHeight, int rowLength = 0);
    void freeTexture(Texture tex);
    int textureWidth(Texture tex, bool fileSize) const;
    int textureHeight(Texture tex, bool fileSize) const;
    // The texture's pixels read back from the driver into a buffer that is
    // valid until the unlock; a lock that is not read-only uploads the
    // buffer at the unlock. A second lock before the unlock hands out the
    // same buffer.
    std::uint32_t* lockTexture(Texture tex, bool readOnly);
    void unlockTexture(Texture tex);
    std::size_t textureCount() const { return textures_.size(); }

private:
    struct TextureRec {
        GLuint id = 0;
        int width = 0, height = 0, fileWidth = 0, fileHeight = 0;
        std::vector<std::uint32_t> lockBuffer;  // empty unless locked
        bool locked = false;
        bool lockReadOnly = true;
    };

    const TextureRec* find(Texture tex) const;
    void bindTexture(GLuint id);
    void upload(const TextureRec& rec);
    // Attaches the texture to the framebuffer kept for textures; false when
    // it cannot be drawn into or read from. `detachTexture` undoes it and
    // binds the frame's target again.
    bool attachTexture(GLuint id);
    void detachTexture();

    GlApi gl_;
    QuadProgram program_;
    int width_ = 0, height_ = 0;
    GLuint fbo_ = 0, target_ = 0, white_ = 0, vbo_ = 0, ibo_ = 0;
    GLuint textureFbo_ = 0;  // clears new textures and reads locked ones back
    GLint maxTextureSize_ = 0;

    std::vector<GlVertex> vertices_;
    int quadCount_ = 0;
    Texture batchTex_ = 0;
    int batchBlend_ = kBlendDefault;

    // What is bound right now, so unchanged state is not set again.
    GLuint boundTex_ = 0;
    int boundBlend_ = -1;
    int boundColorAdd_ = -1;

    std::unordered_map<Texture, TextureRec> textures_;
    Texture nextTexture_ = 1;
};

}  // namespace platform
}  // namespace zest
