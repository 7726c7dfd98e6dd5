/*
 * Checks how an Image turns its texture rectangle, hot spot, flips, frame and corner colours into
 * the single quad it hands to the platform. Images are built directly or from a Lua IMAGES entry
 * through getImage, then rendered, and the quad recorded by a fake platform is compared corner by
 * corner. Texture coordinates and screen corners are checked apart, so a failure tells wrong
 * sampling from wrong placement. Descriptor tests must fill the Lua tables before asking for an
 * image. The final test draws on a headless screen and reads pixels back, tying the numbers to
 * what is seen.
 */
#include "z_sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <lua.hpp>
#include <memory>
#include <vector>

#include "platform/system.h"
#include "support/fake_platform.h"
#include "support/headless_screen.h"
#include "support/temp_dir.h"
#include "z_core.h"
#include "z_texture.h"

namespace zest {
namespace {

using testing_support::ScopedFakePlatform;
using testing_support::TempDir;

struct Uv {
    float u, v;
};
struct Xy {
    float x, y;
};

// Corners run clockwise on screen from the top left: 0 top left, 1 top right, 2 bottom right, 3
// bottom left. The expected lists below rely on this order.
void expectUv(const platform::Quad& q, const Uv (&uv)[4]) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(q.v[i].tx, uv[i].u) << "corner " << i;
        EXPECT_FLOAT_EQ(q.v[i].ty, uv[i].v) << "corner " << i;
    }
}

// Uses a fixed tolerance where expectUv allows only a few units in the last place: a rotation goes
// through sine and cosine, and a float quarter turn is not exact.
void expectXy(const platform::Quad& q, const Xy (&xy)[4]) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(q.v[i].x, xy[i].x, 1e-4) << "corner " << i;
        EXPECT_NEAR(q.v[i].y, xy[i].y, 1e-4) << "corner " << i;
    }
}

// The fake platform is a member, so it stands before SetUp calls initTextures and still stands
// when TearDown frees the textures.
class ImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        initTextures();
        // The file written below holds one letter and no picture, so the sheet's 256x128 size
        // comes from these two values. The descriptor tests work out their coordinates from it.
        fake_->loadedWidth = 256;
        fake_->loadedHeight = 128;
        dir_.write("sheet.png", "x");
        // Lua's long brackets keep backslashes in the path from being read as escapes. Assigning
        // whole tables drops the entries an earlier test left in them.
        run("TEXTURES = { sheet = { file = [[" + dir_.path() +
            "/sheet.png]], id = 3 } }\n"
            "IMAGES = {}");
    }
    void TearDown() override { freeAllTextures(); }

    // A failed assertion here ends only run, not the test that called it; that test goes on,
    // already marked as failed.
    void run(const std::string& code) {
        ASSERT_EQ(luaL_dostring(Lua::State::instance().raw(), code.c_str()), 0) << code;
    }
    // A texture of its own stored and file size.
    platform::Texture texture(int w, int h, int fileW, int fileH) {
        // createTexture takes one size, so the file size is written into the fake's record
        // afterwards.
        platform::Texture t = fake_->createTexture(w, h);
        fake_->textures[t].fileWidth = fileW;
        fake_->textures[t].fileHeight = fileH;
        return t;
    }
    // Needs a render first, since back() of an empty container is undefined.
    const platform::Quad& lastQuad() { return fake_->quads.back(); }

    ScopedFakePlatform fake_;
    TempDir dir_;
};

// The pixel rectangle is divided by the texture size: left 64/256 = 0.25, right (64+32)/256 =
// 0.375, top 32/128 = 0.25, bottom (32+16)/128 = 0.375.
TEST_F(ImageTest, ConstructionDefaultsAndUv) {
    Image img(texture(256, 128, 256, 128), 64, 32, 32, 16);
    img.render(0, 0);
    const platform::Quad& q = lastQuad();
    EXPECT_EQ(q.blend, 2);
    for (const platform::Vertex& v : q.v) {
        EXPECT_EQ(v.col, 0xFFFFFFFFu);
        EXPECT_FLOAT_EQ(v.z, 0.5f);
    }
    expectUv(q, {{0.25f, 0.25f}, {0.375f, 0.25f}, {0.375f, 0.375f}, {0.25f, 0.375f}});
    EXPECT_EQ(img.frameCount(), 1);
    EXPECT_EQ(img.frame(), 0);
}

// The top-left corner is the position less the hot spot, (100-10, 200-5) = (90, 195); the 40x20
// size is added from there.
TEST_F(ImageTest, RenderPlacesTheHotSpotAtThePosition) {
    Image img(texture(64, 64, 64, 64), 0, 0, 40, 20);
    img.setHotSpot(10, 5);
    img.render(100, 200);
    expectXy(lastQuad(), {{90, 195}, {130, 195}, {130, 215}, {90, 215}});
}

// Measured from the hot spot the image spans -10..30 by -5..15. Scale 2 gives 100-20 = 80 to
// 100+60 = 160 across and 190 to 230 down; a vertical scale of 3 gives 200-15 = 185 to 200+45 =
// 245. In the quarter turn the corner (-10, -5) becomes (5, -10) and lands at (105, 190).
TEST_F(ImageTest, RenderExScalesAndRotatesAboutTheHotSpot) {
    Image img(texture(64, 64, 64, 64), 0, 0, 40, 20);
    img.setHotSpot(10, 5);
    // No rotation, vertical scale 0 = the horizontal one.
    img.renderEx(100, 200, 0, 2);
    expectXy(lastQuad(), {{80, 190}, {160, 190}, {160, 230}, {80, 230}});
    // Unequal scales.
    img.renderEx(100, 200, 0, 2, 3);
    expectXy(lastQuad(), {{80, 185}, {160, 185}, {160, 245}, {80, 245}});
    // A quarter turn clockwise on screen (y down): (tx, ty) -> (-ty, tx).
    img.renderEx(100, 200, static_cast<float>(M_PI / 2), 1);
    expectXy(lastQuad(), {{105, 190}, {105, 230}, {85, 230}, {85, 190}});
}

// The hot spot and the 10x10 size play no part here, and handle 0 reaches the quad unchanged,
// which means drawing without a texture.
TEST_F(ImageTest, Render4VTakesTheCornersAsGiven) {
    Image img(0, 0, 0, 10, 10);
    img.render4V(1, 2, 3, 4, 5, 6, 7, 8);
    expectXy(lastQuad(), {{1, 2}, {3, 4}, {5, 6}, {7, 8}});
    EXPECT_EQ(lastQuad().tex, 0u);
}

// A horizontal flip swaps the left and right u, so corner 0 gets 0.5 in place of 0. setFlip sets
// the state and does not toggle it: passing true twice stays flipped.
TEST_F(ImageTest, FlipsSwapUvButKeepThePlacement) {
    Image img(texture(100, 100, 100, 100), 0, 0, 50, 100);
    img.setHotSpot(10, 0);
    const Uv plain[4] = {{0, 0}, {0.5f, 0}, {0.5f, 1}, {0, 1}};

    img.setFlip(true, false);
    img.render(100, 100);
    expectUv(lastQuad(), {{0.5f, 0}, {0, 0}, {0, 1}, {0.5f, 1}});
    // The hot spot is not mirrored with the picture. The left edge stays at 100-10 = 90; a
    // mirrored hot spot would put it at 100-40 = 60.
    expectXy(lastQuad(), {{90, 100}, {140, 100}, {140, 200}, {90, 200}});

    img.setFlip(true, true);
    img.render(100, 100);
    expectUv(lastQuad(), {{0.5f, 1}, {0, 1}, {0, 0}, {0.5f, 0}});

    img.setFlip(false, false);
    img.render(100, 100);
    expectUv(lastQuad(), plain);
    EXPECT_FALSE(img.hFlip());
    EXPECT_FALSE(img.vFlip());
}

// The new rectangle spans u 50/100 to 75/100 and v 0.5 to 1. As the flip survives the change,
// corner 0 gets the larger u, 0.75.
TEST_F(ImageTest, TextureRectKeepsTheFlips) {
    Image img(texture(100, 100, 100, 100), 0, 0, 50, 50);
    img.setFlip(true, false);
    img.setTextureRect(50, 50, 25, 50);
    EXPECT_FLOAT_EQ(img.width(), 25);
    EXPECT_FLOAT_EQ(img.height(), 50);
    img.render(0, 0);
    expectUv(lastQuad(), {{0.75f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0.75f, 1}});

    // Without adjusting the size the drawn size stays.
    img.setTextureRect(0, 0, 10, 10, false);
    EXPECT_FLOAT_EQ(img.width(), 25);
}

// The rectangle is held in pixels, so a texture twice as large halves the coordinates: the left
// edge 16 was 16/64 = 0.25 and becomes 16/128 = 0.125.
TEST_F(ImageTest, SetTextureKeepsTheRectangleInPixels) {
    Image img(texture(64, 32, 64, 32), 16, 8, 16, 8);
    img.setTexture(texture(128, 64, 128, 64));
    img.render(0, 0);
    expectUv(lastQuad(), {{0.125f, 0.125f}, {0.25f, 0.125f}, {0.25f, 0.25f}, {0.125f, 0.25f}});

    // The placeholder is the exception: it is shown whole, whatever rectangle the image holds.
    img.setTexture(defaultTextureHandle());
    img.render(0, 0);
    expectUv(lastQuad(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_EQ(lastQuad().tex, defaultTextureHandle());
}

TEST_F(ImageTest, FrameStripWrapsOntoFollowingRows) {
    // Eight 64x32 frames from (128, 0) in a file 256 wide.
    Image img(texture(256, 128, 256, 128), 128, 0, 64, 32);
    img.setFrameCount(8);
    struct Case {
        int frame, expected;
        float x, y;
    };
    // Frame 1 starts at 128+64 = 192. Frame 2 would start at 256, the file's right edge, so it
    // moves to x 0 of the next row, not back to the strip's own start at 128. Numbers outside 0..7
    // wrap around: 9 becomes 1 and -1 becomes 7.
    const Case cases[] = {
        {0, 0, 128, 0}, {1, 1, 192, 0}, {2, 2, 0, 32},   {3, 3, 64, 32},
        {6, 6, 0, 64},  {9, 1, 192, 0}, {-1, 7, 64, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        img.setFrame(c.frame);
        EXPECT_EQ(img.frame(), c.expected);
        img.render(0, 0);
        const float u = c.x / 256, v = c.y / 128, du = 64.0f / 256, dv = 32.0f / 128;
        expectUv(lastQuad(), {{u, v}, {u + du, v}, {u + du, v + dv}, {u, v + dv}});
    }
    float x, y, w, h;
    img.textureRect(x, y, w, h);
    EXPECT_FLOAT_EQ(x, 128);  // the origin stays
}

TEST_F(ImageTest, FrameUsesTheFileWidthNotTheStoredOne) {
    // A 200-wide file stored in a 256-wide texture: three 64-wide frames fit
    // on a row, the fourth starts the next one.
    Image img(texture(256, 256, 200, 128), 0, 0, 64, 64);
    img.setFrameCount(4);
    img.setFrame(3);
    img.render(0, 0);
    // Frame 3 would span 192..256, past the file's 200, so it moves to y 64. The coordinates still
    // divide by the stored size, 64/256 = 0.25; the file height would give 0.5.
    EXPECT_FLOAT_EQ(lastQuad().v[0].tx, 0);
    EXPECT_FLOAT_EQ(lastQuad().v[0].ty, 0.25f);
}

TEST_F(ImageTest, FrameOfAFourFrameImageAndFlips) {
    Image img(texture(256, 64, 256, 64), 0, 0, 64, 64);
    img.setFrameCount(4);
    img.setFlip(true, false);
    img.setFrame(-1);
    EXPECT_EQ(img.frame(), 3);
    img.render(0, 0);
    // Frame 3 covers u 0.75 to 1, and the flip set before setFrame still puts the 1 on the left.
    expectUv(lastQuad(), {{1, 0}, {0.75f, 0}, {0.75f, 1}, {1, 1}});
}

TEST_F(ImageTest, FrameCountBelowOneIsOneFrame) {
    // Half a pixel cut to an integer is 0, so choosing a frame must also work where whole-pixel
    // arithmetic would divide by zero.
    Image img(texture(64, 64, 64, 64), 0, 0, 0.5f, 0.5f);  // narrower than a pixel, too
    for (int count : {0, -3}) {
        img.setFrameCount(count);
        EXPECT_EQ(img.frameCount(), 1);
        img.setFrame(5);
        EXPECT_EQ(img.frame(), 0);
    }
}

// Without a corner index setColor fills all four corners; with one it changes that corner alone.
// An index past 3 changes nothing and logs a warning.
TEST_F(ImageTest, ColourPerCorner) {
    Image img(0, 0, 0, 1, 1);
    img.setColor(0x80102030);
    img.setColor(0xFF00FF00, 2);
    img.setColor(0x12345678, 4);  // no such corner
    EXPECT_TRUE(fake_->logged("Warning"));
    img.render(0, 0);
    EXPECT_EQ(lastQuad().v[0].col, 0x80102030u);
    EXPECT_EQ(lastQuad().v[1].col, 0x80102030u);
    EXPECT_EQ(lastQuad().v[2].col, 0xFF00FF00u);
    EXPECT_EQ(lastQuad().v[3].col, 0x80102030u);
}

// A relative hot spot is a share of the size: 0.5*40 = 20 and 0.25*20 = 5, hence the corner (80,
// 95). The bounded image applies its share to the file's size, 0.5*256 = 128, so the size must be
// settled before the hot spot. The key is read in the spelling hot_stop_relative.
TEST_F(ImageTest, DescriptorHotSpotAbsoluteAndRelative) {
    run("IMAGES = {"
        " abs = { tex = 'sheet', hot_spot = {10, 4}, x = 0, y = 0, w = 40, h = 20, blend_mode = 2 "
        "},"
        " rel = { tex = 'sheet', hot_spot = {0.5, 0.25}, hot_stop_relative = true,"
        "         x = 0, y = 0, w = 40, h = 20, blend_mode = 2 },"
        " whole = { tex = 'sheet', hot_spot = {0.5, 0.5}, hot_stop_relative = true,"
        "           texture_bounded = true, x = 7, y = 7, w = 1, h = 1 },"
        "}");
    getImage("abs")->render(100, 100);
    expectXy(lastQuad(), {{90, 96}, {130, 96}, {130, 116}, {90, 116}});
    getImage("rel")->render(100, 100);
    expectXy(lastQuad(), {{80, 95}, {120, 95}, {120, 115}, {80, 115}});
    // Bounded: the whole 256x128 file, x/y/w/h of the entry ignored.
    ImagePtr whole = getImage("whole");
    EXPECT_FLOAT_EQ(whole->width(), 256);
    EXPECT_FLOAT_EQ(whole->height(), 128);
    whole->render(0, 0);
    expectXy(lastQuad(), {{-128, -64}, {128, -64}, {128, 64}, {-128, 64}});
    expectUv(lastQuad(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_TRUE(fake_->logLines.empty());
}

TEST_F(ImageTest, DescriptorBlendFlipsAndFrames) {
    run("IMAGES = {"
        " add = { tex = 'sheet', hot_spot = {0, 0}, x = 0, y = 0, w = 64, h = 64,"
        "         blend_mode = 1, frames = 4, h_flip = true },"
        " bare = { tex = 'sheet', hot_spot = {0, 0}, x = 0, y = 0, w = 64, h = 64 },"
        "}");
    ImagePtr add = getImage("add");
    EXPECT_EQ(add->frameCount(), 4);
    EXPECT_TRUE(add->hFlip());
    add->setFrame(1);
    add->render(0, 0);
    EXPECT_EQ(lastQuad().blend, platform::kBlendColorAdd | platform::kBlendAlphaAdd);
    // Frame 1 of the 64-wide strip covers 64/256 = 0.25 to 0.5, and h_flip puts the 0.5 first.
    expectUv(lastQuad(), {{0.5f, 0}, {0.25f, 0}, {0.25f, 0.5f}, {0.5f, 0.5f}});

    // Missing keys read as 0: additive alpha, one frame.
    ImagePtr bare = getImage("bare");
    EXPECT_EQ(bare->frameCount(), 1);
    bare->setFrame(3);
    bare->render(0, 0);
    // A descriptor without blend_mode gives 0, not the 2 that a directly built image starts with.
    EXPECT_EQ(lastQuad().blend, 0);
    EXPECT_FLOAT_EQ(lastQuad().v[0].tx, 0);
}

TEST_F(ImageTest, MissingTextureDrawsThePlaceholderOverTheWholeQuad) {
    run("IMAGES = { lost = { tex = 'no_such', hot_spot = {0, 0}, x = 30, y = 30, w = 20, h = 10 } "
        "}");
    ImagePtr img = getImage("lost");
    EXPECT_TRUE(fake_->logged("no such texture descriptor [no_such]"));
    img->render(5, 5);
    EXPECT_EQ(lastQuad().tex, defaultTextureHandle());
    // The entry's rectangle at (30, 30) sets only the drawn size, 20x10; the placeholder is
    // sampled from 0 to 1.
    expectUv(lastQuad(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    expectXy(lastQuad(), {{5, 5}, {25, 5}, {25, 15}, {5, 15}});
}

TEST_F(ImageTest, BoundedImageWithoutTextureIsFiftySquareAndWarns) {
    run("IMAGES = { empty = { name = 'empty', tex = 'null_texture', hot_spot = {0, 0},"
        " texture_bounded = true } }");
    ImagePtr img = getImage("empty");
    EXPECT_FLOAT_EQ(img->width(), 50);
    EXPECT_FLOAT_EQ(img->height(), 50);
    EXPECT_EQ(img->texture(), 0u);
    EXPECT_TRUE(fake_->logged(
        "| Warning   | texture bounded = true for sprite[empty] without texture. | at z_sprite:"));
}

TEST_F(ImageTest, UnknownNameGivesAnUntexturedPixel) {
    ImagePtr img = getImage("nothing_here");
    ASSERT_TRUE(img);
    EXPECT_EQ(img->texture(), 0u);
    EXPECT_FLOAT_EQ(img->width(), 1);
    EXPECT_FLOAT_EQ(img->height(), 1);
    EXPECT_TRUE(fake_->logLines.empty());
    // Each request is a new image.
    EXPECT_NE(getImage("nothing_here"), img);
}

TEST_F(ImageTest, DemoContentLoads) {
    // The engine script shipped with the game is valid, and the files it names
    // are the ones the content tool draws at build time (paths are relative to
    // the data folder, as the game runs there).
    const std::string previous = platform::currentDir();
    ASSERT_TRUE(platform::changeDir(TAVOLIA_SOURCE_DATA_DIR));
    ASSERT_EQ(Lua::State::instance().doFile("zest.lua"), 0);
    // Must run before the old folder is restored, because the texture files are found by relative
    // path.
    loadTextureGroup(1);
    platform::changeDir(previous);
    EXPECT_FALSE(fake_->logged("Error"));
    for (const char* name :
         {"demo_checker", "demo_strip4", "demo_ball", "demo_ball_glow", "demo_white"}) {
        SCOPED_TRACE(name);
        ImagePtr img = getImage(name);
        // Getting the placeholder would mean a missing texture, and a width of 1 an unknown image
        // name.
        EXPECT_NE(img->texture(), defaultTextureHandle());
        EXPECT_GT(img->width(), 1);
    }
    EXPECT_EQ(getImage("demo_strip4")->frameCount(), 4);
    EXPECT_TRUE(fake_->logLines.empty());
}

// The real headless platform: an image drawn at a known place lands there.
TEST(ImageOnScreen, FrameAndFlipLandWhereDrawn) {
    // Frame 2 is blue on its left half and white on its right. At scale 2 the hot spot lies 16
    // pixels in, so blue covers 84..99 and white 100..115; the flipped copy has white at 192..199
    // and blue at 200..207. The black samples lie just outside the two squares.
    testing_support::HeadlessScreen screen(320, 240);
    ASSERT_TRUE(screen.ok()) << screen.error();
    initTextures();

    // Four 16x16 frames side by side; each frame's left half has its own
    // colour, the right half is white.
    const std::uint32_t colours[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00};
    platform::Texture tex = screen.makeTexture(
        64, 16, [&](int x, int) { return (x % 16) < 8 ? colours[x / 16] : 0xFFFFFFFFu; });
    ASSERT_NE(tex, 0u);

    Image img(tex, 0, 0, 16, 16);
    img.setHotSpot(8, 8);
    img.setFrameCount(4);
    img.setFrame(2);
    ASSERT_TRUE(screen->beginScene());
    img.renderEx(100, 60, 0, 2);  // covers 84..115 x 44..75
    img.setFlip(true, false);
    img.render(200, 60);  // covers 192..207 x 52..67, halves swapped
    screen->endScene();

    ASSERT_TRUE(screen.readFrame());
    ASSERT_EQ(screen.width(), 320);
    ASSERT_EQ(screen.height(), 240);
    screen.expectPixels({
        {88, 48, 0x0000FF},
        {96, 70, 0x0000FF},
        {104, 48, 0xFFFFFF},
        {112, 70, 0xFFFFFF},
        {82, 60, 0x000000},
        {117, 60, 0x000000},
        {100, 42, 0x000000},
        {100, 77, 0x000000},
        {195, 60, 0xFFFFFF},
        {204, 60, 0x0000FF},
        {190, 60, 0x000000},
        {209, 60, 0x000000},
    });

    // The test made tex itself and frees it separately, while the screen still exists.
    freeAllTextures();
    screen->freeTexture(tex);
}

}  // namespace
}  // namespace zest
