// The shipped bomb drawn on the real headless platform: its spark sits on
// the end of the fuse, and the fuse burns shorter, the spark with it, as the
// bomb's animation runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "field/bomb_node.h"
#include "platform/system.h"
#include "support/headless_screen.h"
#include "z_image_node.h"
#include "z_lua.h"
#include "z_node_factory.h"
#include "z_texture.h"

namespace field {
namespace {

bool spark(std::uint32_t c) {
    const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    return r > 220 && g > 170 && b < 210;
}

TEST(BombScreenshot, TheSparkFollowsTheBurningFuse) {
    testing_support::HeadlessScreen screen(256, 256);
    ASSERT_TRUE(screen.ok()) << screen.error();
    zest::initTextures();
    registerBombNode();
    const std::string previous = zest::platform::currentDir();
    struct Back {
        std::string dir;
        ~Back() {
            zest::freeAllTextures();
            zest::platform::changeDir(dir);
        }
    } back{previous};
    ASSERT_TRUE(zest::platform::changeDir(TAVOLIA_SOURCE_DATA_DIR));
    ASSERT_EQ(zest::Lua::State::instance().doFile("zest.lua"), 0);
    zest::loadTextureGroup(1);

    auto bomb = std::dynamic_pointer_cast<BombNode>(zest::createNode("bomba"));
    ASSERT_TRUE(bomb);
    auto body = std::dynamic_pointer_cast<zest::AnimNode>(bomb->mainNode());
    ASSERT_TRUE(body);
    bomb->setPosition(100, 100);

    // The fuse's end at frames 0 and 7, as the content places the spark.
    struct Case {
        int frame;
        int sparkX, sparkY, otherX, otherY;
    };
    const Case cases[] = {{0, 123, 74, 115, 82}, {7, 115, 82, 123, 74}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        while (body->counter().frame() != c.frame) body->counter().advance(10);
        ASSERT_TRUE(screen->beginScene());
        screen.fill(0xFF000000);
        zest::drawNode(bomb);
        screen->endScene();
        ASSERT_TRUE(screen.readFrame());
        EXPECT_TRUE(spark(screen.rgb(c.sparkX, c.sparkY)))
            << std::hex << screen.rgb(c.sparkX, c.sparkY);
        EXPECT_FALSE(spark(screen.rgb(c.otherX, c.otherY)))
            << std::hex << screen.rgb(c.otherX, c.otherY);
        // The bomb's body is drawn under it, dark.
        EXPECT_FALSE(spark(screen.rgb(100, 102)));
        EXPECT_NE(screen.rgb(100, 102), 0u);
    }
}

}  // namespace
}  // namespace field
