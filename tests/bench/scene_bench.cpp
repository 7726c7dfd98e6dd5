// Cost of a whole scene of animated, moving image nodes against drawing the
// same quads straight through Platform::renderQuad, headless on the real
// platform. Each node is an AnimNode running a looping counter over a
// 4-frame strip (made in a texture here) with an endless effect that moves,
// rotates and scales it. The scene frame is the Scene's update plus its
// render; the bare frame submits the quads the scene drew, unchanged.
//
//   scene_bench [nodes = 2000] [frames = 200] [frame size in pixels = 24]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <lua.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/gl_api.h"
#include "z_core.h"
#include "z_image_node.h"
#include "z_lua.h"
#include "z_random.h"
#include "z_scene.h"

using namespace zest;

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr float kDelta = 1.0f / 60.0f;

// A looping counter with 60..120 ms frames (drawn per node, so the nodes do
// not turn their frames in step), and an endless effect: the node wanders
// on a heading that turns a full circle every two seconds, spins once per
// three seconds and pulses in size.
const char* const kTables =
    "COUNTER = COUNTER or {}\n"
    "COUNTER.bench_loop = {0, 0, 0, 3, 0, -10000, 0, 1, true, 60, 120}\n"
    "FX = FX or {}\n"
    "FX.bench_wander = {\n"
    "  motion = { type = 2, data = { type = 1, param = 0, period = 2000,\n"
    "                                data = { 0, 0, 0, 2000, 360, 360 } } },\n"
    "  velocity = { type = 1, param = 0, data = { 0, 60, 60 } },\n"
    "  angle = { type = 1, param = 0, period = 3000, data = { 0, 0, 0, 3000, 360, 360 } },\n"
    "  hscale = { type = 1, param = 0, period = 800, data = { 0, 0.8, 0.8, 400, 1.2, 1.2, 800, "
    "0.8, 0.8 } },\n"
    "}\n";

double ms(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const int n = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int frames = argc > 2 ? std::atoi(argv[2]) : 200;
    const int size = argc > 3 ? std::atoi(argv[3]) : 24;
    if (n <= 0 || frames <= 0 || size <= 0 || size > 256) {
        std::fprintf(stderr, "usage: scene_bench [nodes] [frames] [frame size]\n");
        return 2;
    }

    std::unique_ptr<platform::Platform> platform = platform::createPlatform();
    platform::Settings settings;
    settings.title = "scene bench";
    settings.width = kWidth;
    settings.height = kHeight;
    platform->setSettings(settings);
    if (!platform->initiate()) {
        std::fprintf(stderr, "cannot start the platform: %s\n", platform->errorMessage().c_str());
        return 1;
    }
    setPlatformInterface(platform.get());

    // One step with nothing to run sets the fixed frame delta the engine's
    // frame clock reads from then on.
    platform->setFixedDelta(kDelta);
    platform::Callbacks callbacks;
    callbacks.frame = [] { return false; };
    platform->setCallbacks(callbacks);
    platform->step();

    platform::GlApi gl;
    std::string error;
    if (!gl.load(error)) {
        std::fprintf(stderr, "no GL: %s\n", error.c_str());
        return 1;
    }

    if (luaL_dostring(Lua::State::instance().raw(), kTables) != 0) {
        std::fprintf(stderr, "bench tables: %s\n", lua_tostring(Lua::State::instance().raw(), -1));
        return 1;
    }

    // The strip: four frames side by side, each a different tint with a
    // lighter border.
    const int tw = 4 * size, th = size;
    platform::Texture tex = platform->createTexture(tw, th);
    std::uint32_t* texels = platform->lockTexture(tex, false);
    const int stride = platform->textureWidth(tex, false);
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            const int f = x / size, fx = x % size;
            const bool border = fx < 2 || fx >= size - 2 || y < 2 || y >= size - 2;
            const std::uint32_t c =
                border ? 0xFFFFFFFFu : (0xC0000000u | (0x40u << (8 * (f % 3))) | 0x202020u);
            texels[y * stride + x] = c;
        }
    platform->unlockTexture(tex);

    seedRandom(12345);
    std::uint32_t seed = 777;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    clearScene();
    std::vector<std::shared_ptr<AnimNode>> nodes;
    nodes.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        auto node = std::make_shared<AnimNode>();
        Image image(tex, 0, 0, static_cast<float>(size), static_cast<float>(size));
        image.setFrameCount(4);
        image.setHotSpot(size * 0.5f, size * 0.5f);
        node->image() = image;
        node->counter().load("bench_loop");
        node->setFx("bench_wander");
        const float x = static_cast<float>(40 + next() % (kWidth - 80));
        const float y = static_cast<float>(40 + next() % (kHeight - 80));
        node->setPosition(x, y, true);
        addToScene(node);
        nodes.push_back(node);
    }

    auto sceneFrame = [&](double& updateMs, double& renderMs) {
        Uint64 t0 = SDL_GetPerformanceCounter();
        updateScene();
        Uint64 t1 = SDL_GetPerformanceCounter();
        platform->beginScene();
        renderSceneLayer(0);
        platform->endScene();
        gl.Finish();
        Uint64 t2 = SDL_GetPerformanceCounter();
        updateMs += ms(t0, t1);
        renderMs += ms(t1, t2);
    };

    double warmU = 0, warmR = 0;
    for (int i = 0; i < 10; ++i) sceneFrame(warmU, warmR);

    // The quads of the last scene frame, in the order it drew them: each
    // image keeps the quad it submitted last.
    std::vector<platform::Quad> quads;
    quads.reserve(nodes.size());
    for (const NodePtr& node : Scene::instance().nodes())
        quads.push_back(static_cast<const AnimNode&>(*node).image().quad());

    auto bareFrame = [&]() {
        Uint64 t0 = SDL_GetPerformanceCounter();
        platform->beginScene();
        for (const platform::Quad& q : quads) platform->renderQuad(q);
        platform->endScene();
        gl.Finish();
        return ms(t0, SDL_GetPerformanceCounter());
    };
    for (int i = 0; i < 10; ++i) bareFrame();

    // Alternating rounds, so that a change of machine load hits both paths.
    double updateMs = 0, renderMs = 0, bareMs = 0;
    const int rounds = 10;
    int done = 0;
    for (int r = 0; r < rounds; ++r) {
        const int count = frames * (r + 1) / rounds - done;
        done += count;
        for (int i = 0; i < count; ++i) sceneFrame(updateMs, renderMs);
        for (int i = 0; i < count; ++i) bareMs += bareFrame();
    }
    updateMs /= frames;
    renderMs /= frames;
    bareMs /= frames;
    const double total = updateMs + renderMs;
    std::printf("nodes: %d, frames: %d, frame size: %d px, delta: %.4f s\n", n, frames, size,
                kDelta);
    std::printf("scene update: %.3f ms/frame\n", updateMs);
    std::printf("scene render: %.3f ms/frame\n", renderMs);
    std::printf("scene total:  %.3f ms/frame\n", total);
    std::printf("bare quads:   %.3f ms/frame\n", bareMs);
    std::printf("ratio scene/bare: %.3f\n", total / bareMs);

    nodes.clear();
    clearScene();
    platform->freeTexture(tex);
    setPlatformInterface(nullptr);
    platform->shutdown();
    return 0;
}
