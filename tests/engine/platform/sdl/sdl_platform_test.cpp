// The SDL platform run headless: real pixels read back, input driven by the
// test through the frame loop, textures, log and snapshot files.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/gl_renderer.h"
#include "support/planted.h"
#include "support/temp_dir.h"
#include "z_core.h"
#include "z_input.h"

namespace zest {
namespace platform {
namespace {

// The frame is small because many checks read all of it back. The size is also the row length used
// to index those pixels, so tests that place things near an edge depend on it.
constexpr int kWidth = 320;
constexpr int kHeight = 240;

// Builds an axis-aligned quad with its corners in the order top left, top right, bottom right,
// bottom left. The texture coordinates run from 0 to 1, so the whole texture is stretched over the
// quad whatever its size.
Quad rect(float x0, float y0, float x1, float y1, std::uint32_t col, Texture tex = 0,
          int blend = kBlendDefault) {
    Quad q;
    const float xs[4] = {x0, x1, x1, x0};
    const float ys[4] = {y0, y0, y1, y1};
    const float us[4] = {0, 1, 1, 0};
    const float vs[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        q.v[i].x = xs[i];
        q.v[i].y = ys[i];
        q.v[i].tx = us[i];
        q.v[i].ty = vs[i];
        q.v[i].col = col;
    }
    q.tex = tex;
    q.blend = blend;
    return q;
}

::testing::AssertionResult rgbNear(std::uint32_t argb, int r, int g, int b, int tolerance = 2) {
    // Alpha is left out of the comparison. The default tolerance of 2 per channel absorbs the
    // rounding of blending; a caller that needs exact colours passes 0.
    int ar = (argb >> 16) & 0xFF, ag = (argb >> 8) & 0xFF, ab = argb & 0xFF;
    if (std::abs(ar - r) <= tolerance && std::abs(ag - g) <= tolerance &&
        std::abs(ab - b) <= tolerance)
        return ::testing::AssertionSuccess();
    std::ostringstream s;
    s << "got (" << ar << ", " << ag << ", " << ab << "), expected (" << r << ", " << g << ", " << b
      << ")";
    return ::testing::AssertionFailure() << s.str();
}

// Gives every test its own freshly started platform and window, so no pixels, textures or
// callbacks carry over from one test to the next.
class SdlPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform = createPlatform();
        // A fatal failure in SetUp makes the test body be skipped, so the bodies use the platform
        // without checking it. TearDown still runs then, hence its null check.
        ASSERT_TRUE(platform);
        Settings s;
        s.title = "platform test";
        s.width = kWidth;
        s.height = kHeight;
        platform->setSettings(s);
        // No skipping: without a window these tests have nothing to say.
        ASSERT_TRUE(platform->initiate()) << platform->errorMessage();
        // A quarter of a second has an exact float value, so times added up over steps can be
        // compared exactly.
        platform->setFixedDelta(0.25f);
    }
    void TearDown() override {
        if (platform) platform->shutdown();
    }

    void drawFrame(const std::function<void()>& draw) {
        // A failed assertion here leaves this helper alone, not the test that called it: the
        // drawing is skipped, the failure is recorded and the test goes on to its pixel checks.
        ASSERT_TRUE(platform->beginScene());
        draw();
        platform->endScene();
    }
    // Reads the whole frame back for a single pixel, with row 0 at the top. That is fine for a few
    // samples; a test that checks thousands of pixels should read the frame once and index it
    // itself. The coordinates must lie inside the frame.
    std::uint32_t pixel(int x, int y) {
        std::vector<std::uint32_t> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(platform->readFrame(pixels, w, h));
        EXPECT_EQ(w, kWidth);
        EXPECT_EQ(h, kHeight);
        // A frame of the wrong size gives 0 instead of an index out of range. Zero is transparent,
        // so it cannot equal the opaque colours the tests expect.
        if (pixels.size() != static_cast<std::size_t>(kWidth) * kHeight) return 0;
        return pixels[static_cast<std::size_t>(y) * kWidth + x];
    }
    // A texture of one colour made through create and lock.
    Texture solidTexture(int w, int h, std::uint32_t argb) {
        Texture tex = platform->createTexture(w, h);
        EXPECT_NE(tex, 0u);
        std::uint32_t* px = platform->lockTexture(tex, false);
        EXPECT_NE(px, nullptr);
        if (!px) return tex;
        // Fills the texels as one run, which relies on the rows being packed: the stored width of
        // a created texture equals the width asked for, as the round-trip test below expects.
        for (int i = 0; i < w * h; ++i) px[i] = argb;
        platform->unlockTexture(tex);
        return tex;
    }

    std::unique_ptr<Platform> platform;
};

// Nothing is drawn first: the frame must already be black with full alpha at two opposite corners
// right after the start.
TEST_F(SdlPlatformTest, FrameStartsOpaqueBlack) {
    EXPECT_EQ(pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(pixel(kWidth - 1, kHeight - 1), 0xFF000000u);
}

TEST_F(SdlPlatformTest, EveryBlendModeOverAKnownBackground) {
    // Background (40, 80, 120); texel (200, 100, 50) at alpha 128; vertex
    // colour (128, 255, 0) opaque. Expected values worked out by hand from
    // multiply / add for the colour and blend / add for the alpha.
    Texture tex = solidTexture(4, 4, 0x80C86432);
    struct Case {
        Texture tex;
        std::uint32_t col;
        int blend;
        int r, g, b;
    };
    // First row, red: 200 x 128 / 255 = 100, then at alpha 128 / 255 = 0.502 over 40 that is 50 +
    // 20 = 70. With the colours added, 200 + 128 is capped at 255 before blending, so red becomes
    // 128 + 20 = 148. With alpha add the background is kept whole: 50 + 40 = 90 and 128 + 40 =
    // 168.
    const Case cases[] = {
        {tex, 0xFF80FF00, kBlendColorMul | kBlendAlphaBlend, 70, 90, 60},
        {tex, 0xFF80FF00, kBlendColorMul | kBlendAlphaAdd, 90, 130, 120},
        {tex, 0xFF80FF00, kBlendColorAdd | kBlendAlphaBlend, 148, 168, 85},
        {tex, 0xFF80FF00, kBlendColorAdd | kBlendAlphaAdd, 168, 208, 145},
        // The z-write flag changes nothing.
        {tex, 0xFF80FF00, kBlendDefault | kBlendZWrite, 70, 90, 60},
        // Without a texture only the vertex colour counts, in either colour mode.
        {0, 0x80FF0000, kBlendColorMul | kBlendAlphaBlend, 148, 40, 60},
        {0, 0x80FF0000, kBlendColorAdd | kBlendAlphaBlend, 148, 40, 60},
        {0, 0x80FF0000, kBlendColorMul | kBlendAlphaAdd, 168, 80, 120},
    };
    const int n = static_cast<int>(sizeof cases / sizeof cases[0]);
    drawFrame([&] {
        // The opaque background goes first, since every expected value is a mix with it. The cases
        // then sit side by side, 16 pixels wide at steps of 20, so none blends over another.
        platform->renderQuad(rect(0, 0, kWidth, kHeight, 0xFF285078));
        for (int i = 0; i < n; ++i)
            platform->renderQuad(rect(i * 20.0f, 10, i * 20.0f + 16, 26, cases[i].col, cases[i].tex,
                                      cases[i].blend));
    });
    for (int i = 0; i < n; ++i)
        EXPECT_TRUE(rgbNear(pixel(i * 20 + 8, 18), cases[i].r, cases[i].g, cases[i].b))
            << "case " << i;
    // A point far from the row of cases shows that the background itself arrived unchanged.
    EXPECT_TRUE(rgbNear(pixel(300, 200), 40, 80, 120));
}

TEST_F(SdlPlatformTest, TexelsLandOnPixelsExactlyAtOneToOne) {
    // All eight texels differ, so a flipped, shifted or mirrored texture, or swapped colour
    // channels, cannot pass by chance.
    const std::uint32_t texels[8] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF,
                                     0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0};
    Texture tex = platform->createTexture(4, 2);
    std::uint32_t* px = platform->lockTexture(tex, false);
    ASSERT_NE(px, nullptr);
    std::copy(texels, texels + 8, px);
    platform->unlockTexture(tex);
    // The quad covers 4 x 2 pixels from whole coordinates, so each pixel centre falls on a texel
    // centre and no neighbours are mixed in.
    drawFrame([&] { platform->renderQuad(rect(100, 50, 104, 52, 0xFFFFFFFF, tex)); });
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            std::uint32_t t = texels[y * 4 + x];
            EXPECT_TRUE(
                rgbNear(pixel(100 + x, 50 + y), (t >> 16) & 0xFF, (t >> 8) & 0xFF, t & 0xFF))
                << x << "," << y;
        }
    // Nothing spills outside the quad.
    EXPECT_EQ(pixel(99, 50), 0xFF000000u);
    // The right and bottom edges are exclusive: a quad from 100 to 104 fills columns 100 to 103,
    // and one from 50 to 52 fills rows 50 and 51.
    EXPECT_EQ(pixel(104, 51), 0xFF000000u);
    EXPECT_EQ(pixel(100, 52), 0xFF000000u);
}

TEST_F(SdlPlatformTest, FrameIsNeverClearedBetweenFrames) {
    int frame = 0;
    Callbacks cb;
    // The third call ends the loop before its render, so exactly two frames are drawn, each with
    // one quad in a different place.
    cb.frame = [&] { return ++frame == 3; };
    cb.render = [&] {
        platform->beginScene();
        if (frame == 1) platform->renderQuad(rect(0, 0, 10, 10, 0xFFFF0000));
        if (frame == 2) platform->renderQuad(rect(20, 0, 30, 10, 0xFF00FF00));
        platform->endScene();
        return false;
    };
    platform->setCallbacks(cb);
    platform->start();
    EXPECT_EQ(frame, 3);
    // The red quad was drawn in the first frame alone. Finding it after the second means that
    // beginning a scene keeps the old pixels, so a caller that wants a clean frame has to paint
    // over it.
    EXPECT_TRUE(rgbNear(pixel(5, 5), 255, 0, 0));
    EXPECT_TRUE(rgbNear(pixel(25, 5), 0, 255, 0));
}

TEST_F(SdlPlatformTest, ManyQuadsAcrossBatchesAndTextureChangesAllArrive) {
    Texture red = solidTexture(2, 2, 0xFFFF0000);
    Texture blue = solidTexture(2, 2, 0xFF0000FF);
    // More quads than one batch holds, textures alternating every 1000.
    const int count = kMaxBatchQuads + 3000;
    drawFrame([&] {
        for (int i = 0; i < count; ++i) {
            // Quad i covers the single pixel (i % 320, i / 320), which makes i its index in the
            // frame read back as well: quad 321 is at (1, 1). This holds only while the count
            // stays within the 320 x 240 = 76800 pixels of the frame.
            float x = static_cast<float>(i % kWidth), y = static_cast<float>(i / kWidth);
            platform->renderQuad(rect(x, y, x + 1, y + 1, 0xFFFFFFFF, (i / 1000) % 2 ? blue : red));
        }
    });
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(platform->readFrame(pixels, w, h));
    // The mismatches are counted and checked once, so a lost batch gives one failure and not
    // thousands of them.
    int wrong = 0;
    for (int i = 0; i < count; ++i)
        if (pixels[static_cast<std::size_t>(i)] != ((i / 1000) % 2 ? 0xFF0000FFu : 0xFFFF0000u))
            ++wrong;
    EXPECT_EQ(wrong, 0);
}

TEST_F(SdlPlatformTest, TextureLockRoundTripAndSizes) {
    Texture tex = platform->createTexture(5, 3);
    ASSERT_NE(tex, 0u);
    // The flag picks between two ways of asking for the size. Both must give the size asked for,
    // even with odd numbers such as 5 x 3, so no padding shows.
    EXPECT_EQ(platform->textureWidth(tex, false), 5);
    EXPECT_EQ(platform->textureHeight(tex, false), 3);
    EXPECT_EQ(platform->textureWidth(tex, true), 5);
    EXPECT_EQ(platform->textureHeight(tex, true), 3);
    std::uint32_t* px = platform->lockTexture(tex, false);
    ASSERT_NE(px, nullptr);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(px[i], 0u) << "a new texture is transparent black";
    // The largest product is 14 x 0x111111 = 0xEEEEEE, which stays below the alpha byte, so every
    // texel is opaque and different from the others.
    for (int i = 0; i < 15; ++i) px[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 0x111111);
    platform->unlockTexture(tex);
    px = platform->lockTexture(tex, true);
    ASSERT_NE(px, nullptr);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(px[i], 0xFF000000u | static_cast<std::uint32_t>(i * 0x111111));
    platform->unlockTexture(tex);
    platform->freeTexture(tex);
    // A freed handle stays harmless to ask about: its size is 0 and a lock gives null.
    EXPECT_EQ(platform->textureWidth(tex, false), 0);
    EXPECT_EQ(platform->lockTexture(tex, false), nullptr);

    // Sizes that cannot be made, whether zero, negative or over a million texels wide, give the
    // null handle 0.
    EXPECT_EQ(platform->createTexture(0, 4), 0u);
    EXPECT_EQ(platform->createTexture(4, -1), 0u);
    EXPECT_EQ(platform->createTexture(1 << 20, 1), 0u);
    // Freeing the null handle and unlocking an unknown one must simply return. There is no result
    // to check, so getting past these two calls is the test.
    platform->freeTexture(0);
    platform->unlockTexture(12345);
}

TEST_F(SdlPlatformTest, QuadsQueuedBeforeAnUnlockKeepTheOldTexels) {
    Texture tex = solidTexture(2, 2, 0xFFFF0000);
    drawFrame([&] {
        platform->renderQuad(rect(0, 0, 10, 10, 0xFFFFFFFF, tex));
        // The first quad is still queued when the texture is changed in mid-frame. It has to be
        // drawn before the new texels are uploaded, or both quads would come out green.
        std::uint32_t* px = platform->lockTexture(tex, false);
        for (int i = 0; i < 4; ++i) px[i] = 0xFF00FF00;
        platform->unlockTexture(tex);
        platform->renderQuad(rect(20, 0, 30, 10, 0xFFFFFFFF, tex));
    });
    EXPECT_TRUE(rgbNear(pixel(5, 5), 255, 0, 0));
    EXPECT_TRUE(rgbNear(pixel(25, 5), 0, 255, 0));
}

// The texels live in the driver only: a lock reads them back, so texels a
// writer leaves alone keep what was there, and a second lock before the
// unlock hands out the same texels with the writes made through the first.
TEST_F(SdlPlatformTest, ALockReadsTheTexelsBackAndAnUnlockAfterWritingUploadsThem) {
    Texture tex = solidTexture(4, 2, 0xFFFF0000);
    std::uint32_t* px = platform->lockTexture(tex, false);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(px[0], 0xFFFF0000u) << "a write lock reads what is there";
    px[1] = 0xFF00FF00;
    // Index 6 is column 2 of row 1 in a texture four texels wide. The half-transparent value must
    // come back bit for bit, which it would not if colours were stored multiplied by their alpha.
    px[6] = 0x800000FF;
    std::uint32_t* again = platform->lockTexture(tex, true);
    // The nested lock asks for reading only, yet it must neither fetch a fresh copy over the
    // pending writes nor turn the open lock into a read-only one.
    EXPECT_EQ(again, px);
    EXPECT_EQ(again[1], 0xFF00FF00u);
    platform->unlockTexture(tex);  // the first lock's writing still counts

    const std::uint32_t* read = platform->lockTexture(tex, true);
    ASSERT_NE(read, nullptr);
    const std::uint32_t expected[8] = {0xFFFF0000, 0xFF00FF00, 0xFFFF0000, 0xFFFF0000,
                                       0xFFFF0000, 0xFFFF0000, 0x800000FF, 0xFFFF0000};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(read[i], expected[i]) << i;
    platform->unlockTexture(tex);
    // Drawing the texture as well shows that the writes reached what is drawn, not just what a
    // later lock reads.
    drawFrame([&] { platform->renderQuad(rect(10, 10, 14, 12, 0xFFFFFFFF, tex)); });
    EXPECT_TRUE(rgbNear(pixel(10, 10), 255, 0, 0));
    EXPECT_TRUE(rgbNear(pixel(11, 10), 0, 255, 0));

    // Writing through a read-only lock changes nothing.
    px = platform->lockTexture(tex, true);
    ASSERT_NE(px, nullptr);
    // The pointer of a read-only lock can still be written to, but the unlock throws the change
    // away. Code that means to change texels has to lock with false.
    px[0] = 0xFF0000FF;
    platform->unlockTexture(tex);
    read = platform->lockTexture(tex, true);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read[0], 0xFFFF0000u);
    platform->unlockTexture(tex);
}

// A texture created empty is cleared in the driver, also where a freed one
// held texels, and in the middle of a frame without touching that frame.
TEST_F(SdlPlatformTest, ATextureCreatedEmptyMidFrameIsClearAndLeavesTheFrameAlone) {
    // Freeing a white texture of the same size first gives the driver a chance to hand its memory
    // out again, so leftover texels would show up as white.
    platform->freeTexture(solidTexture(8, 8, 0xFFFFFFFF));
    Texture tex = 0;
    drawFrame([&] {
        platform->renderQuad(rect(0, 0, 8, 8, 0xFF00FF00));
        // Creating the texture between two quads checks that clearing it does not redirect the
        // drawing: the second quad must still land in the frame, and the black beyond both must
        // stay black.
        tex = platform->createTexture(8, 8);
        platform->renderQuad(rect(8, 0, 16, 8, 0xFF0000FF));
    });
    EXPECT_TRUE(rgbNear(pixel(4, 4), 0, 255, 0));
    EXPECT_TRUE(rgbNear(pixel(12, 4), 0, 0, 255));
    EXPECT_EQ(pixel(20, 4), 0xFF000000u);
    ASSERT_NE(tex, 0u);
    const std::uint32_t* px = platform->lockTexture(tex, true);
    ASSERT_NE(px, nullptr);
    int dirty = 0;
    for (int i = 0; i < 64; ++i) dirty += px[i] != 0u;
    EXPECT_EQ(dirty, 0);
    platform->unlockTexture(tex);
}

TEST_F(SdlPlatformTest, LoadsAPictureAndReturnsZeroForAMissingFile) {
    testing_support::TempDir dir;
    // The colours cover full, partial and zero alpha. The third texel is blue with alpha 0, so a
    // loader that drops the colour of transparent texels would be caught.
    const std::uint32_t src[6] = {0xFFFF0000, 0x8000FF00, 0x000000FF,
                                  0xFF123456, 0x40ABCDEF, 0xFFFFFFFF};
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    // Copied row by row because a surface's pitch may be larger than the 3 x 4 = 12 bytes of a
    // row.
    for (int y = 0; y < 2; ++y)
        std::memcpy(static_cast<unsigned char*>(s->pixels) + y * s->pitch, src + y * 3, 12);
    // A PNG with alpha decodes to red and blue swapped, put right where it
    // lies; a 32-bit BMP decodes to the texels' own and goes to the driver
    // as it is; a PNG without alpha is converted, every texel opaque.
    ASSERT_EQ(IMG_SavePNG(s, dir.file("fixture.png").c_str()), 0) << IMG_GetError();
    ASSERT_EQ(SDL_SaveBMP(s, dir.file("fixture.bmp").c_str()), 0) << SDL_GetError();
    // Converting to three bytes per pixel drops the alpha but keeps the colours, which is why the
    // loop below expects the same values with alpha 0xFF for this file.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    ASSERT_NE(rgb, nullptr);
    ASSERT_EQ(IMG_SavePNG(rgb, dir.file("opaque.png").c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(s);

    for (const char* name : {"fixture.png", "fixture.bmp", "opaque.png"}) {
        SCOPED_TRACE(name);
        const bool opaque = std::strcmp(name, "opaque.png") == 0;
        // Content paths may come with backslashes.
        Texture tex = platform->loadTexture(dir.path() + "\\" + name);
        ASSERT_NE(tex, 0u);
        EXPECT_EQ(platform->textureWidth(tex, true), 3);
        EXPECT_EQ(platform->textureHeight(tex, true), 2);
        EXPECT_EQ(platform->textureWidth(tex, false), 3);
        EXPECT_EQ(platform->textureHeight(tex, false), 2);
        const std::uint32_t* px = platform->lockTexture(tex, true);
        ASSERT_NE(px, nullptr);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(px[i], opaque ? src[i] | 0xFF000000u : src[i]) << i;
        platform->unlockTexture(tex);
    }

    EXPECT_EQ(platform->loadTexture(dir.file("missing.png")), 0u);
    // Unreadable content gives the same 0 as a missing file.
    EXPECT_EQ(platform->loadTexture(dir.write("broken.png", "not a picture")), 0u);
    // Nothing but a plain file is read, and nothing is waited on.
    ASSERT_EQ(::mkfifo(dir.file("fifo.png").c_str(), 0644), 0);
    // This link leads to a device that yields zeros without end, so a loader that read until the
    // end of the file would not return.
    ASSERT_EQ(::symlink("/dev/zero", dir.file("zero.png").c_str()), 0);
    // The watchdog is set up before the load, so that an open that waits on the pipe is reported
    // through fired().
    testing_support::FifoWatchdog watchdog(dir.file("fifo.png"));
    EXPECT_EQ(platform->loadTexture(dir.file("fifo.png")), 0u);
    EXPECT_EQ(platform->loadTexture(dir.file("zero.png")), 0u);
    EXPECT_FALSE(watchdog.fired()) << "the picture's open waited on the FIFO";
}

TEST_F(SdlPlatformTest, InjectedInputReachesTheFrameFunction) {
    int frames = 0;
    // The starting values are the opposite of what is expected, so the checks below can pass only
    // if the frame function has run and overwritten them.
    bool keyA = false, keyB = true;
    float mx = -1, my = -1;
    std::vector<InputEvent> seen;
    std::vector<float> times;
    Callbacks cb;
    cb.frame = [&] {
        ++frames;
        keyA = platform->keyState(65);
        keyB = platform->keyState(66);
        platform->mousePos(mx, my);
        InputEvent e;
        while (platform->nextEvent(e)) seen.push_back(e);
        times.push_back(platform->time());
        EXPECT_FLOAT_EQ(platform->delta(), 0.25f);
        return false;
    };
    platform->setCallbacks(cb);

    // Injected key states and injected events are separate: the state is read with keyState, while
    // the queue gets just the two events pushed below. That is why two events are expected and not
    // three.
    platform->injectKey(65, true);
    platform->injectMouse(100.5f, 200.25f);
    platform->injectEvent(InputEvent{kEventKeyDown, 65, 'a'});
    platform->injectEvent(InputEvent{kEventKeyDown, 16, 0});
    EXPECT_FALSE(platform->step());
    EXPECT_TRUE(keyA);
    EXPECT_FALSE(keyB);
    EXPECT_FLOAT_EQ(mx, 100.5f);
    EXPECT_FLOAT_EQ(my, 200.25f);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].key, 65);
    EXPECT_EQ(seen[0].chr, 'a');
    EXPECT_EQ(seen[1].key, 16);
    EXPECT_EQ(seen[1].chr, 0);

    platform->injectKey(65, false);
    EXPECT_FALSE(platform->step());
    EXPECT_FALSE(keyA);
    // Still two: the events of the first step are not handed out again, and releasing a key
    // through injectKey adds none.
    EXPECT_EQ(seen.size(), 2u);
    // The clock advances by the fixed delta before the frame function runs, so the first frame
    // already reads 0.25.
    EXPECT_EQ(times, (std::vector<float>{0.25f, 0.5f}));
    // Codes outside the key table read as not pressed.
    EXPECT_FALSE(platform->keyState(300));
    EXPECT_FALSE(platform->keyState(-1));
}

// Events pushed as the system would send them; all of one step's events
// arrive in one pump.
void pushKey(Uint32 type, SDL_Scancode scancode, SDL_Keycode sym) {
    // The event is zeroed first, so every field not set here has a known value when the platform
    // reads it. The same goes for the other events built in these tests.
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = sym;
    SDL_PushEvent(&e);
}

void pushButton(Uint32 type, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
}

TEST_F(SdlPlatformTest, WindowEventsBecomeKeyStatesAndKeyPresses) {
    auto text = [](const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The text is copied into the event's own small array and cut to its size, so the strings
        // passed here have to be short.
        SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
        SDL_PushEvent(&e);
    };
    std::vector<InputEvent> seen;
    Callbacks cb;
    cb.frame = [&] {
        InputEvent e;
        while (platform->nextEvent(e)) seen.push_back(e);
        return false;
    };
    platform->setCallbacks(cb);

    // "a" typed, then shift pressed, all in one frame: the last press has no character.
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a);
    text("a");
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE);
    text("\xC3\xA9\xF0\x9F\x98\x80");
    platform->step();
    // Four key presses and two texts make eight events: one for each press, one for the letter,
    // one for the accented letter and two for the surrogate pair. A typed character comes as an
    // event of its own with key 0, while backspace carries its control character 8 with the key.
    ASSERT_EQ(seen.size(), 8u);
    const int keys[8] = {65, 0, 16, 16, 8, 0, 0, 0};
    const int chrs[8] = {0, 'a', 0, 0, 8, 0xE9, 0xD83D, 0xDE00};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(seen[i].type, kEventKeyDown) << i;
        EXPECT_EQ(seen[i].key, keys[i]) << i;
        EXPECT_EQ(seen[i].chr, chrs[i]) << i;
    }
    EXPECT_TRUE(platform->keyState(65));
    EXPECT_TRUE(platform->keyState(16));
    EXPECT_TRUE(platform->keyState(8));

    // One shift let go while the other is held keeps shift down.
    pushKey(SDL_KEYUP, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT);
    // The letter is released in the same step, which shows that releases are handled while shift,
    // held by its other key, stays down.
    pushKey(SDL_KEYUP, SDL_SCANCODE_A, SDLK_a);
    platform->step();
    EXPECT_TRUE(platform->keyState(16));
    EXPECT_FALSE(platform->keyState(65));
    pushKey(SDL_KEYUP, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT);
    platform->step();
    EXPECT_FALSE(platform->keyState(16));

    // Mouse buttons are keys 1, 2 and 4; their position is in frame pixels.
    SDL_Event m{};
    m.type = SDL_MOUSEBUTTONDOWN;
    m.button.button = SDL_BUTTON_RIGHT;
    m.button.state = SDL_PRESSED;
    m.button.x = 12;
    m.button.y = 34;
    SDL_PushEvent(&m);
    platform->step();
    EXPECT_TRUE(platform->keyState(2));
    EXPECT_FALSE(platform->keyState(1));
    float x = 0, y = 0;
    platform->mousePos(x, y);
    // No motion event was sent, so the position must have been taken from the button event itself.
    EXPECT_FLOAT_EQ(x, 12.0f);
    EXPECT_FLOAT_EQ(y, 34.0f);
    m.type = SDL_MOUSEBUTTONUP;
    m.button.state = SDL_RELEASED;
    SDL_PushEvent(&m);
    platform->step();
    EXPECT_FALSE(platform->keyState(2));
}

TEST_F(SdlPlatformTest, APressAndItsReleaseInOnePumpArePressedThenReleasedOnTheNextFrame) {
    // A mouse button and a keyboard key go through the same steps, since they reach the platform
    // as different SDL events but must behave alike.
    struct Case {
        const char* what;
        int code;
        std::function<void(bool down)> push;
    };
    const Case cases[] = {
        {"a fast click", 1,
         [](bool down) {
             pushButton(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
         }},
        {"a quick key tap", 13,
         [](bool down) {
             pushKey(down ? SDL_KEYDOWN : SDL_KEYUP, SDL_SCANCODE_RETURN, SDLK_RETURN);
         }},
    };
    // The engine's input functions read from the platform set here. It has to be taken away again
    // at the end, because the fixture's platform does not outlive the test.
    setPlatformInterface(platform.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        struct Seen {
            bool pressed, down, released;
        };
        std::vector<Seen> frames;
        Callbacks cb;
        // updateInput runs once per frame, before the queries, because pressed and released
        // describe the change between one update and the next.
        cb.frame = [&] {
            updateInput();
            frames.push_back({wasKeyPressed(c.code), isKeyDown(c.code), wasKeyReleased(c.code)});
            return false;
        };
        platform->setCallbacks(cb);
        c.push(true);
        // Both events are queued before the first step, so a single pump sees the key go down and
        // up. Applying both at once would leave it up, and a frame that samples states would miss
        // the tap.
        c.push(false);
        platform->step();
        platform->step();
        platform->step();
        ASSERT_EQ(frames.size(), 3u);
        EXPECT_TRUE(frames[0].pressed && frames[0].down && !frames[0].released);
        // The release was held back by one frame, so the tap is seen as down for exactly one
        // frame. The third frame shows that nothing is left over.
        EXPECT_TRUE(!frames[1].pressed && !frames[1].down && frames[1].released);
        EXPECT_TRUE(!frames[2].pressed && !frames[2].down && !frames[2].released);

        // Down, up and down again in one pump: one press, and the key stays down.
        frames.clear();
        c.push(true);
        c.push(false);
        // The last state in the pump is down, so no release may be carried into the next frame.
        // The key goes up only with the separate event pushed after two steps.
        c.push(true);
        platform->step();
        platform->step();
        c.push(false);
        platform->step();
        ASSERT_EQ(frames.size(), 3u);
        EXPECT_TRUE(frames[0].pressed && frames[0].down);
        EXPECT_TRUE(!frames[1].pressed && frames[1].down && !frames[1].released);
        EXPECT_TRUE(!frames[2].down && frames[2].released);
    }
    setPlatformInterface(nullptr);
}

TEST_F(SdlPlatformTest, MouseIsInFramePixelsWhenTheWindowIsScaled) {
    // A window twice as wide as the frame and 2.5 times as high: the frame is
    // shown at twice its size with bars above and below.
    auto* window = static_cast<SDL_Window*>(platform->windowHandle());
    ASSERT_NE(window, nullptr);
    // The window becomes 640 x 600. The frame fits 2 times across and 2.5 times down, and the
    // smaller scale wins, so the picture is 640 x 480 with bars of (600 - 480) / 2 = 60 pixels.
    SDL_SetWindowSize(window, 2 * kWidth, 2 * kHeight + 2 * 60);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    // The system may refuse a window size, and the numbers below would then mean nothing.
    ASSERT_EQ(ww, 2 * kWidth);
    ASSERT_EQ(wh, 2 * kHeight + 120);
    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.x = 100;
    // Window point (100, 110) less the 60 pixel bar is (100, 50); divided by the scale of 2 this
    // gives (50, 25) in the frame.
    m.motion.y = 60 + 50;
    SDL_PushEvent(&m);
    Callbacks cb;
    cb.frame = [] { return false; };
    platform->setCallbacks(cb);
    platform->step();
    float x = 0, y = 0;
    platform->mousePos(x, y);
    EXPECT_FLOAT_EQ(x, 50.0f);
    EXPECT_FLOAT_EQ(y, 25.0f);
    // Drawing and presenting at that size leaves the frame itself as drawn.
    drawFrame([&] { platform->renderQuad(rect(0, 0, 4, 4, 0xFFFFFFFF)); });
    // The readback has the frame's own size and colours, untouched by the scaling to the window.
    EXPECT_EQ(pixel(1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(pixel(5, 5), 0xFF000000u);
}

TEST_F(SdlPlatformTest, CloseRequestAsksTheExitFunction) {
    int frames = 0, asked = 0;
    bool allow = false;
    Callbacks cb;
    cb.frame = [&] {
        ++frames;
        return false;
    };
    cb.exitRequest = [&] {
        ++asked;
        return allow;
    };
    platform->setCallbacks(cb);
    platform->injectCloseRequest();
    // A refused request is used up by being asked about; the next close request asks again.
    EXPECT_FALSE(platform->step());  // refused: the frame runs on
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(frames, 1);
    allow = true;
    platform->injectCloseRequest();
    EXPECT_TRUE(platform->step());  // allowed: the loop ends before the frame
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(frames, 1);

    // A real quit event goes the same way.
    SDL_Event q{};
    q.type = SDL_QUIT;
    SDL_PushEvent(&q);
    // Permission is still granted from above, so the quit event ends the loop at once.
    EXPECT_TRUE(platform->step());
    EXPECT_EQ(asked, 3);
}

TEST_F(SdlPlatformTest, FocusChangesCallTheirFunctionsOncePerChange) {
    int lost = 0, gained = 0;
    Callbacks cb;
    cb.frame = [] { return false; };
    // The comma expression counts the call and then returns false, the answer that lets the loop
    // run on.
    cb.focusLost = [&] { return ++lost, false; };
    cb.focusGain = [&] { return ++gained, false; };
    platform->setCallbacks(cb);
    platform->injectFocus(true);  // already focused: no change
    platform->step();
    EXPECT_EQ(gained, 0);
    // Two losses in a row count as one change, because a callback runs when the state differs from
    // the last one and not for every event.
    platform->injectFocus(false);
    platform->injectFocus(false);
    platform->step();
    EXPECT_EQ(lost, 1);
    platform->injectFocus(true);
    platform->step();
    EXPECT_EQ(gained, 1);
}

TEST_F(SdlPlatformTest, FrameFunctionReturningTrueEndsTheLoopBeforeRender) {
    int frames = 0, renders = 0;
    Callbacks cb;
    // The first frame returns false and is rendered; the second returns true, so the loop stops
    // with two frames and one render.
    cb.frame = [&] { return ++frames == 2; };
    cb.render = [&] { return ++renders, false; };
    platform->setCallbacks(cb);
    platform->start();
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(renders, 1);
}

TEST_F(SdlPlatformTest, SnapshotWritesTheFrameAsPng) {
    drawFrame([&] { platform->renderQuad(rect(0, 0, 10, 10, 0xFF336699)); });
    testing_support::TempDir dir;
    ASSERT_TRUE(platform->snapshot(dir.file("shot.png")));
    SDL_Surface* loaded = IMG_Load(dir.file("shot.png").c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    // The loaded picture is converted to a known format first, since the loader may return any
    // pixel layout.
    ASSERT_NE(argb, nullptr);
    EXPECT_EQ(argb->w, kWidth);
    EXPECT_EQ(argb->h, kHeight);
    const auto* rows = static_cast<const std::uint32_t*>(argb->pixels);
    // Rows are stepped by the pitch in pixels, not by the width. The tolerance is 0 because PNG is
    // lossless and the quad was opaque.
    EXPECT_TRUE(rgbNear(rows[5 * (argb->pitch / 4) + 5], 0x33, 0x66, 0x99, 0));
    EXPECT_EQ(rows[(kHeight - 1) * (argb->pitch / 4) + kWidth - 1], 0xFF000000u);
    SDL_FreeSurface(argb);

    // Without a path the first free numbered name in the current folder is taken.
    std::string previous = std::filesystem::current_path().string();
    std::filesystem::current_path(dir.path());
    dir.write("shot001.png", "taken");
    // The result is kept and checked after the old folder is restored, so that a failure does not
    // leave the process in a temporary folder about to be removed.
    bool named = platform->snapshot("");
    std::filesystem::current_path(previous);
    EXPECT_TRUE(named);
    // The existing file was skipped and keeps its content, so the shot went to number 002.
    EXPECT_EQ(dir.read("shot001.png"), "taken");
    EXPECT_TRUE(std::filesystem::exists(dir.file("shot002.png")));
}

// A shot is a file made new: whatever stands at its name, a file, a folder
// or a link (even one to nowhere, whose target the shot would otherwise
// create) is left as it is and the shot fails; without a name the next free
// number is taken.
TEST_F(SdlPlatformTest, ASnapshotNeverReplacesOrWritesThroughWhatStandsAtItsName) {
    drawFrame([&] { platform->renderQuad(rect(0, 0, 10, 10, 0xFF336699)); });
    testing_support::TempDir dir;
    for (const auto& k : testing_support::plantedKinds()) {
        SCOPED_TRACE(k.name);
        const std::string path = dir.file(std::string("shot-") + k.name + ".png");
        testing_support::plant(k.kind, path, dir.file("outside"));
        // The type is read without following links, so a link that was replaced by a picture shows
        // up as a change of type.
        const auto before = std::filesystem::symlink_status(path).type();
        EXPECT_FALSE(platform->snapshot(path));
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), before);
        EXPECT_TRUE(testing_support::outsideUntouched(dir.file("outside")));
    }
    dir.write("taken.png", "taken");
    EXPECT_FALSE(platform->snapshot(dir.file("taken.png")));
    EXPECT_EQ(dir.read("taken.png"), "taken");

    std::string previous = std::filesystem::current_path().string();
    std::filesystem::current_path(dir.path());
    // The link points to nothing, so a check that follows links would call the name free. It must
    // count as taken, and the shot goes to the next number.
    ASSERT_EQ(::symlink(dir.file("outside/nowhere").c_str(), "shot001.png"), 0);
    bool named = platform->snapshot("");
    std::filesystem::current_path(previous);
    EXPECT_TRUE(named);
    EXPECT_TRUE(testing_support::outsideUntouched(dir.file("outside")));
    EXPECT_TRUE(
        std::filesystem::is_regular_file(std::filesystem::symlink_status(dir.file("shot002.png"))));
}

TEST(SdlPlatform, LogLinesAreAppendedLiterally) {
    testing_support::TempDir dir;
    auto platform = createPlatform();
    // The log works on a platform that was never initiated, so start-up failures can be logged
    // too. Backslashes in the path are accepted here as well.
    platform->setLogFile(dir.path() + "\\game.log");
    // The line is full of format directives. Used as a format string it would be garbled or read
    // arguments that are not there, so it has to be written as plain text with a newline added.
    platform->log("100% sure %1% %s %d %n");
    platform->log("second");
    EXPECT_EQ(dir.read("game.log"), "100% sure %1% %s %d %n\nsecond\n");

    // The log is never written through a link at its name: the link is moved
    // aside and a new log begun.
    testing_support::plant(testing_support::Planted::LinkToOutsideFile, dir.file("linked.log"),
                           dir.file("outside"));
    platform->setLogFile(dir.file("linked.log"));
    ::testing::internal::CaptureStderr();
    // Standard error is captured here and dropped, which keeps any notice about the moved link out
    // of the test output.
    platform->log("line");
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(testing_support::outsideUntouched(dir.file("outside")));
    EXPECT_TRUE(testing_support::isRegularFileWith(dir.file("linked.log"), "line\n"));
}

TEST(SdlPlatform, InitiateFailsWithAMessageForAnImpossibleWindow) {
    auto platform = createPlatform();
    Settings s;
    // A width of 0 is refused, which gives a start-up failure that does not depend on the machine.
    s.width = 0;
    platform->setSettings(s);
    EXPECT_FALSE(platform->initiate());
    EXPECT_FALSE(platform->errorMessage().empty());
    EXPECT_EQ(platform->windowHandle(), nullptr);
    // True means that the loop should end, so a caller that ignored the failed start would still
    // not loop forever.
    EXPECT_TRUE(platform->step());  // no window: nothing to run
}

TEST(SdlPlatform, MessageBoxWithoutADisplayGoesToStderr) {
    ::testing::internal::CaptureStderr();
    messageBox("Can't create window", "Error");
    // The caption comes before the text on the single line written, although it is the second
    // argument.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error: Can't create window\n");
    ::testing::internal::CaptureStderr();
    messageBox("Can't create hge");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              std::string(kDefaultBoxCaption) + ": Can't create hge\n");
}

}  // namespace
}  // namespace platform
}  // namespace zest
