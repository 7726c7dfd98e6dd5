// The decor components' tests: a fake platform whose frame time the test
// sets, and small NODES, IMAGES and FX tables in the process-wide Lua state
// for the life of the test (the earlier tables are put back afterwards).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "shell/timers.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"
#include "z_core.h"
#include "z_lua.h"
#include "z_random.h"

namespace backgrounds_testing {

// A 100 x 40 strip, a picture of size 0, a 200 x 50 cloud with its hot spot at the top-left, two
// plain surf nodes; a 100 px/s drift that ends on arrival, a 100 ms blink,
// the still "nofx" at (0, 0), a still variant "t_still_1" and three parent
// variants of 50 ms at their own places.
inline const char* const kDecorContent = R"(
saved_tables = { NODES = NODES, IMAGES = IMAGES, FX = FX }
local plain = { hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }
IMAGES = {
  t_strip = { x = 0, y = 0, w = 100, h = 40 },
  t_cloud = { x = 10, y = 20, w = 200, h = 50, hot_spot = { 0, 0 } },
  t_empty = { x = 0, y = 0, w = 0, h = 0 },
}
NODES = {
  t_strip = { type = 1, image = "t_strip", node_data = plain },
  t_cloud = { type = 1, image = "t_cloud", node_data = plain },
  t_empty = { type = 1, image = "t_empty", node_data = plain },
  t_surf_1 = { type = 1, image = "t_strip", node_data = plain },
  t_surf_2 = { type = 1, image = "t_strip", node_data = plain },
}
FX = {
  nofx = { pos = { 0, 0, 0, 0 } },
  t_still_1 = {},
  t_drift = { stopflags = 2, motion = { type = 1 },
              velocity = { type = 1, param = 0, data = { 0, 100, 100 } } },
  t_blink_1 = { stopflags = 1, lifetime = 100 },
  t_blink_2 = { stopflags = 1, lifetime = 100 },
  t_parent_1 = { stopflags = 1, lifetime = 50, pos = { 1, 0, 1, 0 } },
  t_parent_2 = { stopflags = 1, lifetime = 50, pos = { 2, 0, 2, 0 } },
  t_parent_3 = { stopflags = 1, lifetime = 50, pos = { 3, 0, 3, 0 } },
}
)";

class DecorTest : public ::testing::Test {
protected:
    void SetUp() override {
        zest::seedRandom(4711);
        shell::resetFrameTick();
        ASSERT_EQ(zest::Lua::State::instance().doFile(dir.write("decor.lua", kDecorContent)), 0);
    }
    void TearDown() override {
        zest::Lua::State::instance().doFile(dir.write(
            "back.lua",
            "NODES = saved_tables.NODES IMAGES = saved_tables.IMAGES FX = saved_tables.FX"));
    }

    // The frame clock reads `ms` from now on.
    void setFrameMs(int ms) {
        float d = static_cast<float>(ms) / 1000.0f;
        while (static_cast<int>(d * 1000.0f) < ms) d = std::nextafter(d, 1.0f);
        platform->frameDelta = d;
        ASSERT_EQ(zest::getFrameDeltaMs(), ms);
    }

    // A table of the test's own Lua state, made from a Lua expression.
    zest::Lua::StackValue table(const std::string& expression) {
        lua.doFile(dir.write("t.lua", "t = " + expression));
        return lua.global("t");
    }

    testing_support::ScopedFakePlatform platform;
    testing_support::TempDir dir;
    zest::Lua::State lua;
};

}  // namespace backgrounds_testing
