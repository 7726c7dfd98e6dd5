// The timer panel drawn from the shipped content on the real headless
// platform: the tube's liquid stands as high as the time left, the badge
// shows the rank, and a puzzle level shows its turns instead.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level/timer_panel.h"
#include "platform/system.h"
#include "shell/game_config.h"
#include "shell/player_profile.h"
#include "support/headless_screen.h"
#include "z_lua.h"
#include "z_texture.h"

namespace level {
namespace {

namespace T = G_INT_TIMER;

// The shipped tube: the liquid's column at x 966..994, y 440..696, the badge
// at (958, 378), 44 px.
constexpr int kLiquidX = 985;
constexpr int kTubeTop = 440, kTubeHeight = 256;
constexpr int kBadgeX = 993, kBadgeY = 400;

struct Rgb {
    int r, g, b;
};
// Takes the channels from a 0xRRGGBB value; bits 24 to 31 are dropped, so an alpha byte there does
// not matter.
Rgb split(std::uint32_t c) {
    return {static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF),
            static_cast<int>(c & 0xFF)};
}
// Each channel is compared on its own and the tolerance is inclusive: with 40, a wanted red of 240
// accepts 200 and up.
bool near(std::uint32_t c, Rgb want, int tolerance) {
    const Rgb got = split(c);
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance;
}
// Judges by hue, not brightness: blue must exceed red by more than 60, so the black the screen is
// filled with gives false.
bool liquid(std::uint32_t c) {
    const Rgb got = split(c);
    return got.b > got.r + 60;
}

TEST(TimerRender, TheTubeShowsTheTimeLeftAndTheRank) {
    testing_support::HeadlessScreen screen(1024, 768);
    ASSERT_TRUE(screen.ok()) << screen.error();
    zest::initTextures();
    zest::Lua::State config;
    const std::string previousDir = zest::platform::currentDir();
    // Cleans up on every way out, including a failed ASSERT, which returns from the test early. It
    // is declared after screen and config, so it is destroyed before them: the game config pointer
    // is reset while config still exists, and the textures are freed while the screen does.
    struct Back {
        std::string dir;
        ~Back() {
            G_INTERFACE::leave();
            shell::setGameConfigLua(nullptr);
            zest::freeAllTextures();
            zest::platform::changeDir(dir);
        }
    } back{previousDir};
    // The scripts below are opened by relative name, so the working directory has to change first.
    ASSERT_TRUE(zest::platform::changeDir(TAVOLIA_SOURCE_DATA_DIR));
    ASSERT_EQ(zest::Lua::State::instance().doFile("zest.lua"), 0);
    ASSERT_EQ(config.doFile("z_game.lua"), 0);
    shell::setGameConfigLua(&config);
    zest::loadTextureGroup(100);
    shell::playerProfile().dif = 1;
    interfaceEffects().reset(100);

    struct Case {
        const char* what;
        const char* level;
        const char* mode;
        int rank;
        float share;  // of the level time left
        Rgb badge;
    };
    const Case cases[] = {
        {"hero", "level_0_basic_01", "normal", 0, 0.9f, {240, 196, 40}},
        {"expert", "level_0_basic_01", "normal", 1, 0.4f, {200, 205, 215}},
        {"master", "level_0_basic_01", "normal", 2, 0.1f, {190, 120, 60}},
        {"puzzle", "level_0_basic_03", "puzzle", -1, 1.0f, {40, 60, 110}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        levelContext().levelName = c.level;
        levelContext().levelModeName = c.mode;
        T::load();
        T::Panel& p = T::panel();
        p.nodes.fillHolder->setFx("nofx");  // the start phase is over
        // The rank is set by hand and no update runs in this test, so the badge follows c.rank and
        // not the time left; the puzzle case uses -1.
        p.rank = c.rank;
        T::refreshRank();
        p.remaining = static_cast<float>(p.ttime) * c.share;

        ASSERT_TRUE(screen->beginScene());
        // Wipes what the previous case drew, so liquid found below belongs to this case.
        screen.fill(0xFF000000);
        T::render();
        screen->endScene();
        ASSERT_TRUE(screen.readFrame());

        // The surface is measured up from the tube's foot at 696. For a share of 0.4 the column is
        // 102 px (102.4 cut down), which puts top at 594; a full tube gives 440.
        const int top = kTubeTop + kTubeHeight - static_cast<int>(kTubeHeight * c.share);
        const int bottom = kTubeTop + kTubeHeight - 3;
        EXPECT_TRUE(liquid(screen.rgb(kLiquidX, bottom)))
            << std::hex << screen.rgb(kLiquidX, bottom);
        // Samples a little inside the surface, and the next check a little above it, so a small
        // error in height still passes.
        EXPECT_TRUE(liquid(screen.rgb(kLiquidX, top + 4)));
        // A full tube has top at 440, and a sample 8 px higher would lie outside the tube, so the
        // puzzle case skips this check.
        if (top > kTubeTop + 10) {
            EXPECT_FALSE(liquid(screen.rgb(kLiquidX, top - 8)));
        }
        const int badgeX = std::string(c.mode) == "puzzle" ? 962 : kBadgeX;
        EXPECT_TRUE(near(screen.rgb(badgeX, kBadgeY), c.badge, 40))
            << std::hex << screen.rgb(badgeX, kBadgeY);
    }
}

}  // namespace
}  // namespace level
