/*
 * Starts and ends the engine once in a single process, with a temporary folder as the user's data
 * home. The update callback counts frames and asks to quit, and the files are read after shutdown.
 */
#include "shell/entry.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/system.h"
#include "shell/content_folder.h"
#include "support/temp_dir.h"
#include "z_config.h"
#include "z_core.h"

namespace shell {
namespace {

// Starts the real game headless from the content folder, runs a few frames on
// the real platform, and checks what it leaves in the user data folder.
TEST(GameStartup, RunsHeadlessFromContentAndLeavesLogAndConfig) {
    testing_support::TempDir home;
    std::string oldCwd = zest::platform::currentDir();
    // Must be set before the engine starts, so that the log and config land where `home.read`
    // looks.
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    ASSERT_FALSE(enterContentFolder().empty());

    configureEngine();
    zest::engineConfig().fullscreen = false;
    int frames = 0;
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    zest::setUpdateFunction([&] {
        zest::platformInterface()->setFixedDelta(0.02f);
        // The frame is read before the quit request, while the engine still runs; `w` and `h`
        // start at 0, so 1024 and 768 can only come from it.
        if (++frames == 5) {
            zest::platformInterface()->readFrame(pixels, w, h);
            zest::requestQuit();
        }
        return false;
    });
    ASSERT_TRUE(zest::engineInit());
    zest::runEngine();
    zest::engineShutdown();
    zest::platform::changeDir(oldCwd);

    EXPECT_EQ(frames, 5);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
    std::string dir = std::string("Quorvelware/") + kGameName;
    std::string log = home.read(dir + "/game.log");
    EXPECT_NE(log.find("Tavolia 2 v.0.1\npowered by zest v.0.1"), std::string::npos) << log;
    EXPECT_NE(log.find("storage dir : "), std::string::npos);
    EXPECT_NE(log.find("average FPS: "), std::string::npos);
    // Compared whole: key order and line ends count too.
    EXPECT_EQ(home.read(dir + "/config.lua"),
              "CONFIG = {\nscreen_width = 1024;\nscreen_heigth = 768;\nscreen_bpp = 32;\n"
              "fullscreen = 0;\ncustom_cursor = 0;\nsound_volume = 50;\nmusic_volume = 50;\n};\n");
}

}  // namespace
}  // namespace shell
