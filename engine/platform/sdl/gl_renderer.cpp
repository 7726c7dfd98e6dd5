/*
 * Draws coloured, textured quads in batches into an off-screen frame and copies that frame, fitted
 * to size, to the window. Quads gather in vertices_ while their texture and blend stay the same;
 * flush sends them as one indexed draw, and code that reads the frame or changes a queued texture
 * flushes first. Textures are records found by handle. The last texture, blend and colour mode
 * given to GL are remembered to skip repeated calls, so a change made past that memory must reset
 * it. init needs a current GL context and must succeed before the rest does anything useful.
 */
#include "platform/sdl/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

namespace zest {
namespace platform {

namespace {

// Positions come in frame pixels with y downwards; `uScale` maps them to clip
// space. The colour arrives as the bytes of a little-endian 0xAARRGGBB word.
const char* const kVertexShader = R"(#version 120
attribute vec2 aPos;
attribute vec2 aUv;
attribute vec4 aCol;
uniform vec2 uScale;
varying vec2 vUv;
varying vec4 vCol;
void main() {
    vUv = aUv;
    vCol = aCol.bgra;
    gl_Position = vec4(aPos.x * uScale.x - 1.0, aPos.y * uScale.y + 1.0, 0.0, 1.0);
}
)";

// Colour multiply: texel * colour. Colour add: texel.rgb + colour.rgb,
// clamped, with the alpha still multiplied.
const char* const kFragmentShader = R"(#version 120
uniform sampler2D uTex;
uniform int uColorAdd;
varying vec2 vUv;
varying vec4 vCol;
void main() {
    vec4 t = texture2D(uTex, vUv);
    if (uColorAdd != 0)
        gl_FragColor = vec4(min(t.rgb + vCol.rgb, vec3(1.0)), t.a * vCol.a);
    else
        gl_FragColor = t * vCol;
}
)";

// Fixed slots, bound by name before the link in QuadProgram::build, so that setQuadVertexLayout
// can use them without asking the program.
enum Attribute : GLuint { kAttrPos = 0, kAttrUv = 1, kAttrCol = 2 };

// The 0xAARRGGBB words are uploaded and read back as they lie in memory.
constexpr GLenum kPixelFormat = GL_BGRA;
constexpr GLenum kPixelType = GL_UNSIGNED_INT_8_8_8_8_REV;

// Value of boundTex_ for "binding unknown": it makes the next bindTexture reach GL.
constexpr GLuint kNoTexture = std::numeric_limits<GLuint>::max();

// Returns a shader the caller must delete, or 0 with the compiler's log in `error`.
GLuint compileShader(const GlApi& gl, GLenum type, const char* source, std::string& error) {
    GLuint shader = gl.CreateShader(type);
    gl.ShaderSource(shader, 1, &source, nullptr);
    gl.CompileShader(shader);
    GLint ok = GL_FALSE;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The zeroed buffer is offered one byte short, so the text ends in a zero whatever the
        // driver writes.
        char log[1024] = {};
        gl.GetShaderInfoLog(shader, sizeof log - 1, nullptr, log);
        error = std::string("shader compilation failed: ") + log;
        gl.DeleteShader(shader);
        return 0;
    }
    return shader;
}

// Acts on the texture bound at the moment. Only level 0 is ever uploaded, so the minifying filter
// must be one without mipmaps, or the texture would count as incomplete. Clamping keeps linear
// filtering from mixing in texels of the opposite edge.
void setTextureParameters(const GlApi& gl) {
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

// Compiles both shaders and links them; a failure on the way deletes what was made so far and
// leaves the reason in `error`.
bool QuadProgram::build(const GlApi& gl, std::string& error) {
    GLuint vs = compileShader(gl, GL_VERTEX_SHADER, kVertexShader, error);
    if (!vs) return false;
    GLuint fs = compileShader(gl, GL_FRAGMENT_SHADER, kFragmentShader, error);
    if (!fs) {
        gl.DeleteShader(vs);
        return false;
    }
    program = gl.CreateProgram();
    gl.AttachShader(program, vs);
    gl.AttachShader(program, fs);
    // Attribute slots take effect at the next link, so these calls must stay ahead of LinkProgram.
    gl.BindAttribLocation(program, kAttrPos, "aPos");
    gl.BindAttribLocation(program, kAttrUv, "aUv");
    gl.BindAttribLocation(program, kAttrCol, "aCol");
    gl.LinkProgram(program);
    // Attached shaders are only marked here; GL drops them together with the program.
    gl.DeleteShader(vs);
    gl.DeleteShader(fs);
    GLint ok = GL_FALSE;
    gl.GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        gl.GetProgramInfoLog(program, sizeof log - 1, nullptr, log);
        error = std::string("shader link failed: ") + log;
        release(gl);
        return false;
    }
    scale = gl.GetUniformLocation(program, "uScale");
    colorAdd = gl.GetUniformLocation(program, "uColorAdd");
    sampler = gl.GetUniformLocation(program, "uTex");
    return true;
}

void QuadProgram::release(const GlApi& gl) {
    if (program) gl.DeleteProgram(program);
    program = 0;
}

// GL ties each pointer to the buffer bound to GL_ARRAY_BUFFER at the time of the call, so the
// vertex buffer must be bound before this runs.
void setQuadVertexLayout(const GlApi& gl) {
    const GLsizei stride = sizeof(GlVertex);
    gl.EnableVertexAttribArray(kAttrPos);
    gl.EnableVertexAttribArray(kAttrUv);
    gl.EnableVertexAttribArray(kAttrCol);
    gl.VertexAttribPointer(kAttrPos, 2, GL_FLOAT, GL_FALSE, stride,
                           reinterpret_cast<const void*>(offsetof(GlVertex, x)));
    gl.VertexAttribPointer(kAttrUv, 2, GL_FLOAT, GL_FALSE, stride,
                           reinterpret_cast<const void*>(offsetof(GlVertex, u)));
    // Normalised bytes reach the shader as 0..1. The word 0xFF8040C0 lies in memory as C0 40 80
    // FF, and the shader's .bgra turns that into red 80, green 40, blue C0, alpha FF.
    gl.VertexAttribPointer(kAttrCol, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                           reinterpret_cast<const void*>(offsetof(GlVertex, col)));
}

// Looks only at the alpha-blend bit; colour add is done in the fragment shader through uColorAdd.
// With alpha blending, a source alpha of 0.25 over an opaque target gives 0.25 + 1 * 0.75 = 1; the
// additive mode keeps the target's alpha by the factors zero and one.
void applyQuadBlend(const GlApi& gl, int blend) {
    // The target's own alpha stays opaque in both modes: the frame is a
    // picture, not a layer.
    if (blend & kBlendAlphaBlend)
        gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
}

// Two triangles per quad sharing the diagonal from corner 0 to corner 2: quad 1 gives 4 5 6 and 4
// 6 7. The corners must therefore run around the quad in order. With 16-bit indices at most 16384
// quads (65536 / 4) can be addressed.
std::vector<std::uint16_t> quadIndices(int quads) {
    std::vector<std::uint16_t> idx;
    idx.reserve(static_cast<std::size_t>(quads) * 6);
    for (int q = 0; q < quads; ++q) {
        auto b = static_cast<std::uint16_t>(q * 4);
        const std::uint16_t tri[6] = {
            b, static_cast<std::uint16_t>(b + 1), static_cast<std::uint16_t>(b + 2),
            b, static_cast<std::uint16_t>(b + 2), static_cast<std::uint16_t>(b + 3)};
        idx.insert(idx.end(), tri, tri + 6);
    }
    return idx;
}

// If GL objects were made, their context must still be current here, since release calls GL.
GlRenderer::~GlRenderer() { release(); }

// Starts by releasing an earlier setup, so it can be called again, for instance for another frame
// size; textures made before are then gone.
bool GlRenderer::init(int width, int height, std::string& error) {
    release();
    if (width <= 0 || height <= 0) {
        error = "invalid frame size";
        return false;
    }
    std::string missing;
    if (!gl_.load(missing)) {
        error = "OpenGL function not available: " + missing;
        return false;
    }
    if (!program_.build(gl_, error)) return false;
    width_ = width;
    height_ = height;
    gl_.GetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);

    // One white texel stands in for "no texture": texel times colour leaves the vertex colour, so
    // untextured quads need no shader of their own.
    const std::uint32_t white = 0xFFFFFFFFu;
    gl_.GenTextures(1, &white_);
    gl_.BindTexture(GL_TEXTURE_2D, white_);
    setTextureParameters(gl_);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, kPixelFormat, kPixelType, &white);

    gl_.GenTextures(1, &target_);
    gl_.BindTexture(GL_TEXTURE_2D, target_);
    setTextureParameters(gl_);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, kPixelFormat, kPixelType, nullptr);
    // A second framebuffer serves to clear and read single textures, so the frame stays attached
    // to fbo_ throughout.
    gl_.GenFramebuffers(1, &textureFbo_);
    gl_.GenFramebuffers(1, &fbo_);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target_, 0);
    if (gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "the off-screen frame cannot be created";
        release();
        return false;
    }
    // The one and only clear of the frame.
    gl_.Disable(GL_SCISSOR_TEST);
    gl_.Viewport(0, 0, width, height);
    gl_.ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    gl_.Clear(GL_COLOR_BUFFER_BIT);

    // The index pattern is the same for every batch, so it is uploaded once, for the largest
    // batch.
    std::vector<std::uint16_t> idx = quadIndices(kMaxBatchQuads);
    gl_.GenBuffers(1, &vbo_);
    gl_.GenBuffers(1, &ibo_);
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof idx[0]),
                   idx.data(), GL_STATIC_DRAW);
    // Sized once for a full batch; renderQuad writes into it without growing it.
    vertices_.assign(static_cast<std::size_t>(kMaxBatchQuads) * 4, GlVertex{});
    quadCount_ = 0;

    // GL keeps an error until it is read, so this one check covers the setup calls above.
    if (gl_.GetError() != GL_NO_ERROR) {
        error = "OpenGL error while setting up the renderer";
        release();
        return false;
    }
    beginFrame();
    return true;
}

// Each name is tested before its delete, so a setup that failed halfway can be undone too.
// nextTexture_ goes on counting, which keeps old handles from naming textures made after a new
// init.
void GlRenderer::release() {
    if (!gl_.DeleteTextures) return;  // never loaded: nothing was made
    for (auto& entry : textures_) gl_.DeleteTextures(1, &entry.second.id);
    textures_.clear();
    if (white_) gl_.DeleteTextures(1, &white_);
    if (target_) gl_.DeleteTextures(1, &target_);
    if (fbo_) gl_.DeleteFramebuffers(1, &fbo_);
    if (textureFbo_) gl_.DeleteFramebuffers(1, &textureFbo_);
    if (vbo_) gl_.DeleteBuffers(1, &vbo_);
    if (ibo_) gl_.DeleteBuffers(1, &ibo_);
    program_.release(gl_);
    white_ = target_ = fbo_ = textureFbo_ = vbo_ = ibo_ = 0;
    quadCount_ = 0;
    // Cleared last because the deletes above go through it; with the pointers null, a second
    // release returns at once.
    gl_ = GlApi();
}

// Sets the whole GL state that flush relies on (target, program, buffers, vertex layout) and
// forgets the remembered bindings.
void GlRenderer::beginFrame() {
    if (!ready()) return;
    gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    gl_.Viewport(0, 0, width_, height_);
    gl_.Disable(GL_DEPTH_TEST);
    gl_.Disable(GL_CULL_FACE);
    gl_.Disable(GL_SCISSOR_TEST);
    gl_.Enable(GL_BLEND);
    gl_.UseProgram(program_.program);
    // For an 800 x 600 frame, x 0..800 maps to -1..1 and y 0..600 to 1..-1; the negative factor
    // turns y downwards into GL's y upwards.
    gl_.Uniform2f(program_.scale, 2.0f / width_, -2.0f / height_);
    gl_.Uniform1i(program_.sampler, 0);
    gl_.ActiveTexture(GL_TEXTURE0);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    setQuadVertexLayout(gl_);
    // These values match no real state, so the next flush sets texture, blend and colour mode
    // anew.
    boundTex_ = kNoTexture;
    boundBlend_ = -1;
    boundColorAdd_ = -1;
}

// Only queues the quad; GL sees it at the next flush. Quads are drawn in the order they came, so
// textures A, A, B, A make three draws.
void GlRenderer::renderQuad(const Quad& quad) {
    if (!ready()) return;
    // Other bits are dropped so that they cannot split a batch.
    int blend = quad.blend & (kBlendColorAdd | kBlendAlphaBlend);
    if (!quad.tex) blend &= ~kBlendColorAdd;  // no texture: the vertex colour alone
    // Must come before batchTex_ and batchBlend_ change, because flush draws the waiting quads
    // with them. It also empties a full batch, which keeps the write below within vertices_.
    if (quadCount_ > 0 &&
        (quad.tex != batchTex_ || blend != batchBlend_ || quadCount_ == kMaxBatchQuads))
        flush();
    batchTex_ = quad.tex;
    batchBlend_ = blend;
    GlVertex* out = &vertices_[static_cast<std::size_t>(quadCount_) * 4];
    for (int i = 0; i < 4; ++i) {
        const Vertex& v = quad.v[i];
        out[i] = GlVertex{v.x, v.y, v.tx, v.ty, v.col};
    }
    ++quadCount_;
}

// Draws the queued quads with the texture and blend they share, and empties the queue.
void GlRenderer::flush() {
    if (quadCount_ == 0) return;
    // The handle is looked up at draw time; handle 0 finds no record and takes the white texel.
    const TextureRec* rec = find(batchTex_);
    bindTexture(rec ? rec->id : white_);
    // A texture freed while its handle is still in use draws like no texture.
    int add = (rec && (batchBlend_ & kBlendColorAdd)) ? 1 : 0;
    if (add != boundColorAdd_) {
        gl_.Uniform1i(program_.colorAdd, add);
        boundColorAdd_ = add;
    }
    int alpha = batchBlend_ & kBlendAlphaBlend;
    if (alpha != boundBlend_) {
        applyQuadBlend(gl_, alpha);
        boundBlend_ = alpha;
    }
    // Giving the buffer new contents as a whole lets the driver use fresh storage and not wait for
    // earlier draws that still read the old.
    gl_.BufferData(
        GL_ARRAY_BUFFER,
        static_cast<GLsizeiptr>(static_cast<std::size_t>(quadCount_) * 4 * sizeof(GlVertex)),
        vertices_.data(), GL_STREAM_DRAW);
    // Three queued quads are 12 vertices and 18 indices; the null pointer is offset 0 in the bound
    // index buffer.
    gl_.DrawElements(GL_TRIANGLES, quadCount_ * 6, GL_UNSIGNED_SHORT, nullptr);
    quadCount_ = 0;
}

// Copies the finished frame to the window's back buffer, with black where the fitted frame does
// not reach. It does not swap the buffers.
void GlRenderer::present(int drawableW, int drawableH) {
    if (!ready()) return;
    flush();
    gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    gl_.Viewport(0, 0, drawableW, drawableH);
    gl_.ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    gl_.Clear(GL_COLOR_BUFFER_BIT);  // the window's bars, never the frame
    FitRect r = fitFrame(width_, height_, drawableW, drawableH);
    // At equal size each pixel is copied exactly; linear filtering is for a scaled frame only.
    GLenum filter = (r.w == width_ && r.h == height_) ? GL_NEAREST : GL_LINEAR;
    gl_.BlitFramebuffer(0, 0, width_, height_, r.x, r.y, r.x + r.w, r.y + r.h, GL_COLOR_BUFFER_BIT,
                        filter);
    // Drawing between frames still lands in the frame.
    gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    gl_.Viewport(0, 0, width_, height_);
}

// Blocks until GL has carried out the commands sent so far; quads still waiting in vertices_ are
// not among them.
void GlRenderer::waitForFrame() {
    if (ready()) gl_.Finish();
}

bool GlRenderer::readFrame(std::vector<std::uint32_t>& pixels) {
    if (!ready()) return false;
    // Quads still queued belong to the picture and must be drawn before it is read.
    flush();
    std::vector<std::uint32_t> raw(static_cast<std::size_t>(width_) * height_);
    gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    gl_.PixelStorei(GL_PACK_ALIGNMENT, 4);
    gl_.ReadPixels(0, 0, width_, height_, kPixelFormat, kPixelType, raw.data());
    pixels.resize(raw.size());
    // GL rows run bottom-up; the screen has no alpha of its own.
    for (int y = 0; y < height_; ++y) {
        // With a height of 600, output row 0 comes from GL row 599 and output row 599 from GL row
        // 0.
        const std::uint32_t* src = &raw[static_cast<std::size_t>(height_ - 1 - y) * width_];
        std::uint32_t* dst = &pixels[static_cast<std::size_t>(y) * width_];
        for (int x = 0; x < width_; ++x) dst[x] = src[x] | 0xFF000000u;
    }
    return gl_.GetError() == GL_NO_ERROR;
}

// rowLength is the distance between source rows in pixels, 0 when they follow each other directly:
// a width of 100 with a rowLength of 128 skips 28 pixels after each row. Returns 0 when the sizes
// do not fit or GL reports an error.
Texture GlRenderer::createTexture(int width, int height, const std::uint32_t* pixels, int fileWidth,
                                  int fileHeight, int rowLength) {
    if (!ready() || width <= 0 || height <= 0 || width > maxTextureSize_ ||
        height > maxTextureSize_ || (rowLength != 0 && rowLength < width))
        return 0;
    TextureRec rec;
    rec.width = width;
    rec.height = height;
    rec.fileWidth = fileWidth;
    rec.fileHeight = fileHeight;
    gl_.GetError();  // start from a clean error state
    gl_.GenTextures(1, &rec.id);
    bindTexture(rec.id);
    setTextureParameters(gl_);
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl_.PixelStorei(GL_UNPACK_ROW_LENGTH, pixels ? rowLength : 0);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, kPixelFormat, kPixelType, pixels);
    // Back to packed rows, which upload counts on for its lock buffer.
    gl_.PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Storage made without pixels holds whatever the driver had there: it
    // is cleared to transparent black in the driver, with no copy made here.
    bool ok = gl_.GetError() == GL_NO_ERROR;
    // The clear covers the whole attachment whatever the viewport is, so the viewport of the frame
    // can stay as set.
    if (ok && !pixels) {
        ok = attachTexture(rec.id);
        if (ok) {
            gl_.ClearColor(0.0f, 0.0f, 0.0f, 0.0f);
            gl_.Clear(GL_COLOR_BUFFER_BIT);
        }
        // Runs after a failed attach as well, since drawing must go back to the frame either way.
        detachTexture();
        ok = ok && gl_.GetError() == GL_NO_ERROR;
    }
    if (!ok) {
        gl_.DeleteTextures(1, &rec.id);
        // GL may give the deleted name to the next texture; a remembered binding would then skip a
        // bind that is needed.
        boundTex_ = kNoTexture;
        return 0;
    }
    // Handles are counted apart from GL names, which GL reuses, so a stale handle does not find a
    // newer texture by way of a recycled name.
    Texture handle = nextTexture_++;
    textures_.emplace(handle, std::move(rec));
    return handle;
}

void GlRenderer::freeTexture(Texture tex) {
    auto it = textures_.find(tex);
    if (it == textures_.end()) return;
    // Queued quads still need the texels, so they are drawn before the texture goes.
    if (quadCount_ > 0 && batchTex_ == tex) flush();
    if (boundTex_ == it->second.id) boundTex_ = kNoTexture;
    gl_.DeleteTextures(1, &it->second.id);
    textures_.erase(it);
}

// Gives 0 for an unknown handle, as textureHeight does.
int GlRenderer::textureWidth(Texture tex, bool fileSize) const {
    const TextureRec* rec = find(tex);
    return rec ? (fileSize ? rec->fileWidth : rec->width) : 0;
}

int GlRenderer::textureHeight(Texture tex, bool fileSize) const {
    const TextureRec* rec = find(tex);
    return rec ? (fileSize ? rec->fileHeight : rec->height) : 0;
}

// Hands out a copy of the texels in ordinary memory, valid until unlockTexture; writes reach GL
// only there. Rows keep the order in which they were uploaded, so unlike in readFrame nothing is
// flipped.
std::uint32_t* GlRenderer::lockTexture(Texture tex, bool readOnly) {
    auto it = textures_.find(tex);
    if (it == textures_.end()) return nullptr;
    TextureRec& rec = it->second;
    if (rec.locked) {
        // A second lock before the unlock keeps any write intent of the first,
        // and what was written into the buffer meanwhile.
        rec.lockReadOnly = rec.lockReadOnly && readOnly;
        return rec.lockBuffer.data();
    }
    // Even a lock for writing reads the texels first: a caller may write
    // only some of them, and the rest go back as they were.
    rec.lockBuffer.resize(static_cast<std::size_t>(rec.width) * rec.height);
    // Drops an error left by earlier calls, so that the check below judges this read.
    gl_.GetError();
    bool ok = attachTexture(rec.id);
    if (ok) {
        gl_.PixelStorei(GL_PACK_ALIGNMENT, 4);
        gl_.ReadPixels(0, 0, rec.width, rec.height, kPixelFormat, kPixelType,
                       rec.lockBuffer.data());
    }
    detachTexture();
    if (!ok || gl_.GetError() != GL_NO_ERROR) {
        // Swapping with an empty vector gives the memory back, which clear() would not do.
        std::vector<std::uint32_t>().swap(rec.lockBuffer);
        return nullptr;
    }
    rec.lockReadOnly = readOnly;
    rec.locked = true;
    return rec.lockBuffer.data();
}

// One unlock ends the lock however often the texture was locked; the texels are uploaded unless
// every one of those locks was read-only.
void GlRenderer::unlockTexture(Texture tex) {
    auto it = textures_.find(tex);
    if (it == textures_.end() || !it->second.locked) return;
    TextureRec& rec = it->second;
    rec.locked = false;
    if (!rec.lockReadOnly) {
        // Quads already queued with this texture were meant with the old texels.
        if (quadCount_ > 0 && batchTex_ == tex) flush();
        upload(rec);
    }
    std::vector<std::uint32_t>().swap(rec.lockBuffer);
}

// The record belongs to textures_, so the pointer must not be kept past freeTexture.
const GlRenderer::TextureRec* GlRenderer::find(Texture tex) const {
    if (!tex) return nullptr;
    auto it = textures_.find(tex);
    return it == textures_.end() ? nullptr : &it->second;
}

// Once init is done, texture binds must go through here, or boundTex_ no longer tells what GL has
// bound.
void GlRenderer::bindTexture(GLuint id) {
    if (id == boundTex_) return;
    gl_.BindTexture(GL_TEXTURE_2D, id);
    boundTex_ = id;
}

// Expects lockBuffer to hold width * height packed texels and replaces the whole image, keeping
// the GL storage.
void GlRenderer::upload(const TextureRec& rec) {
    bindTexture(rec.id);
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl_.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, rec.width, rec.height, kPixelFormat, kPixelType,
                      rec.lockBuffer.data());
}

// Leaves textureFbo_ bound even when it returns false, so callers follow it with detachTexture in
// both cases.
bool GlRenderer::attachTexture(GLuint id) {
    gl_.BindFramebuffer(GL_FRAMEBUFFER, textureFbo_);
    gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
    return gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// Ends what attachTexture began: drawing goes to the frame again.
void GlRenderer::detachTexture() {
    // An attachment would keep a freed texture's storage alive in the driver.
    gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

}  // namespace platform
}  // namespace zest
