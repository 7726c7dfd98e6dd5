/*
 * Checks a node that shows a movie painted by a player from a replaceable factory. `loadSpecific`
 * reads the Lua table and makes the texture, `updateSelf` moves the state on and `renderSelf`
 * draws the quad. The first three tests install no factory, so the state stays at "no movie". The
 * last one installs a scripted player and resets the factory at its end, since the factory refers
 * to a local variable of that test.
 */
#include "z_flash_node.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/movie.h"
#include "support/fake_platform.h"
#include "support/lua_table.h"
#include "z_lua.h"

namespace zest {
namespace {

using testing_support::luaTable;
using testing_support::ScopedFakePlatform;

TEST(FlashNodeTest, TheStandInLoadsDrawsNothingAndNoMoviePlays) {
    ScopedFakePlatform fake;
    FlashNode node;
    // The height comes from the key `heigth`. With the usual spelling it stays 0 and no texture is
    // made, as the next test shows.
    node.loadSpecific(luaTable("file = 'intro.swf', width = 64, heigth = 32"));
    EXPECT_EQ(node.state(), kFlashNoMovie);
    EXPECT_NE(node.texture(), 0u);
    EXPECT_EQ(fake->textureWidth(node.texture(), false), 64);
    EXPECT_EQ(fake->textureHeight(node.texture(), false), 32);
    for (int i = 0; i < 3; ++i) {
        node.updateSelf();
        node.renderSelf();
    }
    EXPECT_EQ(node.state(), kFlashNoMovie);
    EXPECT_TRUE(fake->quads.empty());
    EXPECT_TRUE(node.isAlive());
}

TEST(FlashNodeTest, SizeKeysAndEmptySurfaces) {
    ScopedFakePlatform fake;
    FlashNode spelled;
    spelled.loadSpecific(luaTable("width = 10, height = 10"));  // the key is "heigth"
    EXPECT_EQ(spelled.height(), 0);
    EXPECT_EQ(spelled.texture(), 0u);
    spelled.renderSelf();
    EXPECT_TRUE(fake->quads.empty());
    FlashNode none;
    none.loadSpecific(luaTable(""));
    EXPECT_EQ(none.state(), kFlashNoMovie);
    EXPECT_TRUE(fake->textures.empty());
}

TEST(FlashNodeTest, TheTextureIsFreedWithTheNodeAndACopyIsRefused) {
    ScopedFakePlatform fake;
    {
        auto node = std::make_shared<FlashNode>();
        node->loadSpecific(luaTable("width = 8, heigth = 8"));
        EXPECT_EQ(fake->textures.size(), 1u);
        NodePtr copy = node->clone();
        ASSERT_TRUE(copy);
        EXPECT_EQ(dynamic_cast<FlashNode*>(copy.get()), nullptr);
        EXPECT_TRUE(fake->logged("flash node cannot be copied"));
        EXPECT_TRUE(fake->logged("Error"));
    }
    EXPECT_TRUE(fake->textures.empty());
}

// A player that plays for a number of frames and paints one colour.
class ScriptedPlayer : public platform::MoviePlayer {
public:
    // The counter belongs to the test. The player reads it through the pointer and never lowers
    // it, so the movie ends when the test writes 0.
    explicit ScriptedPlayer(int* frames) : frames_(frames) {}
    void setMovie(const std::string&) override {}
    bool play() override { return true; }
    bool isPlaying() const override { return *frames_ > 0; }
    bool paint(std::uint32_t* pixels, int width, int height) override {
        for (int i = 0; i < width * height; ++i)
            pixels[i] = 0x00332211u;  // red 0x11, green 0x22, blue 0x33
        return true;
    }

private:
    int* frames_;
};

TEST(FlashNodeTest, APlayingMovieFinishesAndItsPictureIsCopiedOpaque) {
    ScopedFakePlatform fake;
    int frames = 2;
    platform::setMoviePlayerFactory(
        [&frames] { return std::make_unique<ScriptedPlayer>(&frames); });
    {
        FlashNode node;
        node.loadSpecific(luaTable("file = 'a.swf', width = 4, heigth = 2"));
        EXPECT_EQ(node.state(), kFlashPlaying);
        node.updateSelf();
        node.renderSelf();
        ASSERT_EQ(fake->quads.size(), 1u);
        EXPECT_EQ(fake->quads[0].tex, node.texture());
        // The player's pixels hold red in the low byte and no alpha, while texels hold alpha on
        // top and blue lowest. So 0x00332211 must arrive as 0xFF112233: red and blue change places
        // and alpha is filled in.
        for (std::uint32_t texel : fake->textures[node.texture()].pixels)
            EXPECT_EQ(texel, 0xFF112233u);
        frames = 0;
        node.updateSelf();
        EXPECT_EQ(node.state(), kFlashFinished);
        node.renderSelf();  // the last picture stays
        EXPECT_EQ(fake->quads.size(), 2u);
    }
    platform::setMoviePlayerFactory(nullptr);
}

}  // namespace
}  // namespace zest
