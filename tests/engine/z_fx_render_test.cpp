// An image carried by an effect, drawn frame by frame on the real headless
// platform: its pixels land where the effect says, and stay there once the
// effect has finished.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/platform.h"
#include "support/headless_screen.h"
#include "support/temp_dir.h"
#include "z_core.h"
#include "z_fx.h"
#include "z_lua.h"
#include "z_sprite.h"

namespace zest {
namespace {

TEST(EffectOnScreen, ImageFollowsTheEffectFrameByFrame) {
    testing_support::TempDir dir;
    // 200 px/s along a line from (40, 60) to (140, 60): 0.1 s per frame moves 20 px.
    ASSERT_EQ(Lua::State::instance().doFile(dir.write("fx.lua", R"(
        FX = FX or {}
        FX.test_fx_slide = {
          stopflags = 2,
          motion = { type = 1 },
          velocity = { type = 1, param = 0, data = { 0, 200, 200 } },
          color_a = { type = 1, param = 0, data = { 0, 255, 255 } },
          color_r = { type = 1, param = 0, data = { 0, 255, 255 } },
          color_g = { type = 1, param = 0, data = { 0, 255, 255 } },
          color_b = { type = 1, param = 0, data = { 0, 255, 255 } },
        })")),
              0);

    testing_support::HeadlessScreen screen(200, 120);
    ASSERT_TRUE(screen.ok()) << screen.error();

    // A 10x10 white square, hot spot in its middle, tinted by the effect's colour.
    platform::Texture tex = screen.makeTexture(10, 10, [](int, int) { return 0xFFFFFFFFu; });
    ASSERT_NE(tex, 0u);
    Image img(tex, 0, 0, 10, 10);
    img.setHotSpot(5, 5);

    Fx fx("test_fx_slide", 40, 60, 140, 60);
    fx.startWithEnd(40, 60, 140, 60);
    std::vector<float> xs;
    auto drawFrame = [&] {
        ASSERT_TRUE(screen->beginScene());
        // Clear to black by hand: the frame persists between scenes.
        Image black(0, 0, 0, 200, 120);
        black.setColor(0xFF000000);
        black.render(0, 0);
        img.setColor(0xFFFFFFFF);
        img.render(fx.getX(), fx.getY());
        screen->endScene();
        ASSERT_TRUE(screen.readFrame());
    };
    auto lit = [&](int x, int y) { return screen.rgb(x, y) > 0x808080; };

    for (int frame = 0; frame < 7; ++frame) {
        drawFrame();
        xs.push_back(fx.getX());
        float cx = fx.getX();
        EXPECT_TRUE(lit(static_cast<int>(cx), 60)) << "frame " << frame << " x " << cx;
        EXPECT_FALSE(lit(static_cast<int>(cx) - 8, 60)) << "frame " << frame;
        EXPECT_FALSE(lit(static_cast<int>(cx) + 8, 60)) << "frame " << frame;
        fx.update(0.1f);
    }
    // 40, 60, 80, 100, 120, 140 and then it stays at the end point.
    const float expected[7] = {40, 60, 80, 100, 120, 140, 140};
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(xs[i], expected[i], 0.5f) << i;
    EXPECT_TRUE(fx.isFinished());
}

}  // namespace
}  // namespace zest
