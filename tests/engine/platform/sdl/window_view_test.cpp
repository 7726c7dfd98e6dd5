#include "platform/sdl/window_view.h"

#include <gtest/gtest.h>

namespace zest {
namespace platform {
namespace {

TEST(WindowView, FrameFitsTheWindowKeepingItsProportions) {
    struct Case {
        int fw, fh, ww, wh;
        FitRect r;
    };
    const Case cases[] = {
        {1024, 768, 1024, 768, {0, 0, 1024, 768}},
        {1024, 768, 2048, 1536, {0, 0, 2048, 1536}},
        {1024, 768, 1920, 1080, {240, 0, 1440, 1080}},  // bars left and right
        {1024, 768, 1024, 1000, {0, 116, 1024, 768}},   // bars above and below
        {1024, 768, 0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ww << "x" << c.wh);
        FitRect r = fitFrame(c.fw, c.fh, c.ww, c.wh);
        EXPECT_EQ(r.x, c.r.x);
        EXPECT_EQ(r.y, c.r.y);
        EXPECT_EQ(r.w, c.r.w);
        EXPECT_EQ(r.h, c.r.h);
    }
}

// A switch between full screen and a window took when the native window has
// the size SDL reports; where it cannot be asked, SDL's word stands.
TEST(WindowView, ASwitchTookWhenTheNativeWindowHasTheReportedSize) {
    struct Case {
        const char* what;
        bool known;
        int w, h;
        bool took;
    };
    const Case cases[] = {
        {"full screen granted", true, 1280, 1024, true},
        {"no window manager: the window stayed", true, 1024, 768, false},
        {"one side only", true, 1280, 768, false},
        {"no native window to ask", false, 0, 0, true},
    };
    const WindowSize reported{1280, 1024, 1280, 1024};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(switchTook(reported, c.known, c.w, c.h), c.took);
    }
}

// Full screen asked for on a 1280x1024 display without a window manager: SDL
// reports the window at the display's size, but the window stays 1024x768.
TEST(WindowView, AFullScreenRequestNotGrantedKeepsTheFrameAndMouseOneToOne) {
    WindowSize reported{1280, 1024, 1280, 1024};
    WindowSize real = realWindowSize(reported, true, 1024, 768);
    EXPECT_EQ(real.width, 1024);
    EXPECT_EQ(real.height, 768);
    EXPECT_EQ(real.drawableWidth, 1024);
    EXPECT_EQ(real.drawableHeight, 768);

    FitRect r = fitFrame(1024, 768, real.drawableWidth, real.drawableHeight);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.w, 1024);
    EXPECT_EQ(r.h, 768);

    struct Point {
        int x, y;
        float fx, fy;
    };
    const Point points[] = {{0, 0, 0, 0}, {512, 384, 512, 384}, {1023, 767, 1023, 767}};
    for (const Point& p : points) {
        SCOPED_TRACE(::testing::Message() << p.x << "," << p.y);
        float fx = -1, fy = -1;
        ASSERT_TRUE(windowToFrame(1024, 768, real.width, real.height, p.x, p.y, fx, fy));
        EXPECT_FLOAT_EQ(fx, p.fx);
        EXPECT_FLOAT_EQ(fy, p.fy);
    }

    // What taking SDL's word would have done: the picture scaled for
    // 1280x1024 (bars of 32 above and below, the right part cut off).
    FitRect wrong = fitFrame(1024, 768, reported.drawableWidth, reported.drawableHeight);
    EXPECT_EQ(wrong.y, 32);
    EXPECT_EQ(wrong.w, 1280);
}

TEST(WindowView, TheReportedSizeStandsWhereTheNativeWindowCannotBeAsked) {
    WindowSize reported{800, 600, 1600, 1200};  // a high-density display
    for (bool known : {false, true}) {
        SCOPED_TRACE(known);
        WindowSize real = realWindowSize(reported, known, known ? 0 : 5, 0);
        EXPECT_EQ(real.width, 800);
        EXPECT_EQ(real.drawableWidth, 1600);
    }
    // A native size in pixels keeps the reported ratio of pixels to units.
    WindowSize real = realWindowSize(reported, true, 1000, 800);
    EXPECT_EQ(real.width, 500);
    EXPECT_EQ(real.height, 400);
    EXPECT_EQ(real.drawableWidth, 1000);
}

TEST(WindowView, MousePointsMapThroughTheLetterboxOfTheRealWindow) {
    // A 1024x768 frame in a 1920x1080 window: scaled 1.40625, bars of 240 left and right.
    struct Case {
        int x, y;
        float fx, fy;
    };
    const Case cases[] = {
        {240, 0, 0, 0},
        {960, 540, 512, 384},
        {1680, 1080, 1024, 768},
        {0, 0, -240 / 1.40625f, 0},  // on the bar: outside the frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        float fx = 0, fy = 0;
        ASSERT_TRUE(windowToFrame(1024, 768, 1920, 1080, c.x, c.y, fx, fy));
        EXPECT_FLOAT_EQ(fx, c.fx);
        EXPECT_FLOAT_EQ(fy, c.fy);
    }
    float fx = 7, fy = 7;
    EXPECT_FALSE(windowToFrame(1024, 768, 0, 0, 10, 10, fx, fy));
    EXPECT_EQ(fx, 7);
}

TEST(WindowView, TheLoopPacesItselfOnlyOnADisplayWithoutVerticalSync) {
    struct Case {
        bool headless, vsync;
        int hz;
        double period;
    };
    const Case cases[] = {
        {false, false, 75, 1.0 / 75}, {false, false, 0, 1.0 / 60},  // rate unknown
        {false, true, 60, 0.0},                                     // the swap waits already
        {true, false, 60, 0.0},  // headless runs keep their fixed step
        {true, false, 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.headless << c.vsync << c.hz);
        EXPECT_DOUBLE_EQ(framePacingPeriod(c.headless, c.vsync, c.hz), c.period);
    }
}

// A window beyond the display is held to it, one within it stays; a display
// without a size holds nothing.
TEST(WindowView, AFrameSizeIsHeldWithinTheDisplay) {
    struct Case {
        int width, height, displayW, displayH, heldW, heldH;
    };
    const Case cases[] = {
        {100000, 100000, 1280, 1024, 1280, 1024},
        {1024, 768, 1280, 1024, 1024, 768},
        {2000, 600, 1280, 1024, 1280, 600},
        {16384, 16384, 0, 0, 16384, 16384},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        int w = c.width, h = c.height;
        holdWithinDisplay(w, h, c.displayW, c.displayH);
        EXPECT_EQ(w, c.heldW);
        EXPECT_EQ(h, c.heldH);
    }
}

// The system's box shows each line as it is: long lines are broken at
// spaces, the text's own line breaks stay, and a word longer than a line
// keeps a line of its own.
TEST(WindowView, ABoxTextIsBrokenIntoLinesAtSpaces) {
    struct Case {
        const char* text;
        const char* wrapped;
    };
    const Case cases[] = {
        {"short", "short"},
        {"one two three four", "one two\nthree four"},
        {"one\n\ntwo three four five", "one\n\ntwo three\nfour five"},
        {"a /very/long/path/name b", "a\n/very/long/path/name\nb"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(wrapBoxText(c.text, 10), c.wrapped);
    }
}

}  // namespace
}  // namespace platform
}  // namespace zest
