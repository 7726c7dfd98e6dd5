// Cost of drawing quads through the platform layer against drawing the same
// quads with bare OpenGL calls (same shader, same vertex upload, one draw per
// full buffer), both into the layer's frame, headless.
//
//   quad_bench [quads per frame = 5000] [frames = 200] [quad size in pixels = 24]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bare_quads.h"
#include "platform/platform.h"

using namespace zest::platform;

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// The same quads through the reference path.
void drawBare(bench::BareQuads& bare, const std::vector<Quad>& quads) {
    bare.begin(kWidth, kHeight);
    for (const Quad& q : quads) {
        // Room for one quad's four corners. Depth, texture and blend mode are not copied: the bare
        // path draws with the one texture given to init, which matches only while all quads share
        // it.
        GlVertex* out = bare.next();
        for (int i = 0; i < 4; ++i)
            out[i] = GlVertex{q.v[i].x, q.v[i].y, q.v[i].tx, q.v[i].ty, q.v[i].col};
    }
    bare.end();
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const int n = argc > 1 ? std::atoi(argv[1]) : 5000;
    const int frames = argc > 2 ? std::atoi(argv[2]) : 200;
    const float size = argc > 3 ? static_cast<float>(std::atof(argv[3])) : 24.0f;
    // Text that is not a number reads as 0 and is turned away here, so frames can be divided by
    // later.
    if (n <= 0 || frames <= 0 || size <= 0) {
        std::fprintf(stderr, "usage: quad_bench [quads] [frames] [quad size]\n");
        return 2;
    }

    std::unique_ptr<Platform> platform = createPlatform();
    Settings settings;
    settings.title = "quad bench";
    settings.width = kWidth;
    settings.height = kHeight;
    platform->setSettings(settings);
    if (!platform->initiate()) {
        std::fprintf(stderr, "cannot start the platform: %s\n", platform->errorMessage().c_str());
        return 1;
    }

    const int tw = 32, th = 32;
    Texture tex = platform->createTexture(tw, th);
    std::uint32_t* texels = platform->lockTexture(tex, false);
    // A gradient in which every texel differs. Each part stays within its byte, as the largest
    // values are 252 and 248; x = 1, y = 2 gives 0x88081080.
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x)
            texels[y * tw + x] = (static_cast<std::uint32_t>(128 + 4 * y) << 24) |
                                 (static_cast<std::uint32_t>(x * 8) << 16) |
                                 (static_cast<std::uint32_t>(y * 8) << 8) | 0x80u;
    // Taken before the unlock, while texels may still be read, so that both paths sample the same
    // picture.
    std::vector<std::uint32_t> texelCopy(texels, texels + tw * th);
    platform->unlockTexture(tex);

    // The same scene for both paths: quads scattered over the frame, each
    // with its own colour.
    std::vector<Quad> quads(static_cast<std::size_t>(n));
    // A fixed seed scatters the quads alike in every run with the same arguments.
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        // Unsigned arithmetic wraps at 32 bits, which the generator relies on. The shift drops the
        // low bits, which repeat soonest, and leaves a 24 bit number.
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (Quad& q : quads) {
        // Keeps the whole quad inside the frame: at size 24 x runs from 0 to 999, so the right
        // edge reaches 1023 at most.
        float x = static_cast<float>(next() % static_cast<std::uint32_t>(kWidth - size));
        float y = static_cast<float>(next() % static_cast<std::uint32_t>(kHeight - size));
        // The top byte is the same for all quads; the random number fills the other three.
        std::uint32_t col = 0xC0000000u | (next() & 0xFFFFFFu);
        const float xs[4] = {x, x + size, x + size, x};
        const float ys[4] = {y, y, y + size, y + size};
        const float us[4] = {0, 1, 1, 0};
        const float vs[4] = {0, 0, 1, 1};
        for (int i = 0; i < 4; ++i) q.v[i] = Vertex{xs[i], ys[i], 0.5f, col, us[i], vs[i]};
        q.tex = tex;
        q.blend = kBlendDefault;
    }

    bench::BareQuads bare;
    if (!bare.init(texelCopy.data(), tw, th)) return 1;

    // Both kinds of frame share beginScene, endScene and the final wait, so they differ only in
    // how the quads are submitted. The quads were built beforehand and cost nothing here.
    auto layerFrame = [&] {
        platform->beginScene();
        for (const Quad& q : quads) platform->renderQuad(q);
        platform->endScene();
        bare.gl.Finish();
    };
    auto bareFrame = [&] {
        platform->beginScene();
        drawBare(bare, quads);
        platform->endScene();
        bare.gl.Finish();
    };

    // First-use costs fall into these untimed frames. bare.init has to come before them, as even
    // layerFrame calls through bare.gl.
    for (int i = 0; i < 10; ++i) {
        layerFrame();
        bareFrame();
    }
    // Alternating rounds, so that a change of machine load hits both paths.
    double layerTime = 0, bareTime = 0;
    const int rounds = 10;
    int done = 0;
    for (int r = 0; r < rounds; ++r) {
        // The running total makes the rounds add up to frames exactly: 200 gives 20 each, 15 gives
        // 1, 2, 1, 2 and so on.
        int count = frames * (r + 1) / rounds - done;
        done += count;
        Uint64 t0 = SDL_GetPerformanceCounter();
        for (int i = 0; i < count; ++i) layerFrame();
        Uint64 t1 = SDL_GetPerformanceCounter();
        for (int i = 0; i < count; ++i) bareFrame();
        Uint64 t2 = SDL_GetPerformanceCounter();
        layerTime += bench::seconds(t0, t1);
        bareTime += bench::seconds(t1, t2);
    }
    // Seconds summed over all rounds become milliseconds per frame; dividing by frames is right
    // because the counts add up to it.
    double layerMs = layerTime * 1000.0 / frames, bareMs = bareTime * 1000.0 / frames;
    std::printf("quads per frame: %d, frames: %d, quad size: %.0f px\n", n, frames, size);
    std::printf("layer: %.3f ms/frame\n", layerMs);
    std::printf("bare:  %.3f ms/frame\n", bareMs);
    std::printf("ratio: %.3f\n", layerMs / bareMs);

    // The bare path's GL objects go first, while the platform's context is still there.
    bare.release();
    platform->freeTexture(tex);
    platform->shutdown();
    return 0;
}
