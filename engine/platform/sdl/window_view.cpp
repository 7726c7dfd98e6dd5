/*
 * Places a frame in a window, maps mouse points back through that placement, and settles which
 * window size to believe. Only nativeWindowSize talks to SDL and X11; its result and two sizes fit
 * the native arguments of realWindowSize and switchTook, which fall back on SDL's report when
 * there is no answer. The rest is plain arithmetic and text wrapping, and no function keeps state
 * between calls.
 */
#include "platform/sdl/window_view.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cmath>

#if defined(ZEST_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace zest {
namespace platform {

namespace {
constexpr int kFallbackRefreshHz = 60;
}

FitRect fitFrame(int frameW, int frameH, int windowW, int windowH) {
    FitRect r;
    // The empty rectangle is the signal windowToFrame tests before it divides by the fitted size.
    if (frameW <= 0 || frameH <= 0 || windowW <= 0 || windowH <= 0) return r;
    if (windowW == frameW && windowH == frameH) {
        r.w = frameW;
        r.h = frameH;
        return r;
    }
    // The tighter axis decides: a 640x480 frame in a 1920x1080 window gets min(3, 2.25) = 2.25, so
    // 1440x1080 with x = 240.
    double scale =
        std::min(static_cast<double>(windowW) / frameW, static_cast<double>(windowH) / frameH);
    // A very flat frame can round to zero: 1000x1 in 100x100 gives a height of 0.1, held at 1.
    r.w = std::max(1, static_cast<int>(std::lround(frameW * scale)));
    r.h = std::max(1, static_cast<int>(std::lround(frameH * scale)));
    r.x = (windowW - r.w) / 2;
    r.y = (windowH - r.h) / 2;
    return r;
}

bool windowToFrame(int frameW, int frameH, int windowW, int windowH, int x, int y, float& frameX,
                   float& frameY) {
    FitRect r = fitFrame(frameW, frameH, windowW, windowH);
    if (r.w <= 0 || r.h <= 0) return false;
    // The cast comes first so the division keeps fractions. With the 1440-wide fit above, x = 960
    // gives 720 * 640 / 1440 = 320.
    frameX = static_cast<float>(x - r.x) * frameW / r.w;
    frameY = static_cast<float>(y - r.y) * frameH / r.h;
    return true;
}

WindowSize realWindowSize(const WindowSize& reported, bool nativeKnown, int nativeWidth,
                          int nativeHeight) {
    if (!nativeKnown || nativeWidth <= 0 || nativeHeight <= 0) return reported;
    // The native size is in pixels; keep the reported ratio of drawable
    // pixels to window units (1 on X11, where the native size is asked).
    WindowSize real;
    real.width = nativeWidth;
    real.height = nativeHeight;
    real.drawableWidth = nativeWidth;
    real.drawableHeight = nativeHeight;
    if (reported.width > 0 && reported.height > 0 && reported.drawableWidth > 0 &&
        reported.drawableHeight > 0) {
        // With 800 units reported for 1600 pixels, a native width of 1920 becomes 960 units.
        real.width = static_cast<int>(std::lround(static_cast<double>(nativeWidth) *
                                                  reported.width / reported.drawableWidth));
        real.height = static_cast<int>(std::lround(static_cast<double>(nativeHeight) *
                                                   reported.height / reported.drawableHeight));
    }
    return real;
}

bool nativeWindowSize(SDL_Window* window, int& width, int& height) {
#if defined(ZEST_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
    if (!window) return false;
    SDL_SysWMinfo info;
    // SDL reads this version to learn the layout of the struct it fills, so it must be set before
    // the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes))
        return false;
    width = attributes.width;
    height = attributes.height;
    return true;
#else
    static_cast<void>(window);
    static_cast<void>(width);
    static_cast<void>(height);
    return false;
#endif
}

bool switchTook(const WindowSize& reported, bool nativeKnown, int nativeWidth, int nativeHeight) {
    return !nativeKnown ||
           (nativeWidth == reported.drawableWidth && nativeHeight == reported.drawableHeight);
}

std::string wrapBoxText(const std::string& text, std::size_t columns) {
    std::string out;
    std::size_t lineStart = 0;
    while (lineStart <= text.size()) {
        std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string::npos) lineEnd = text.size();
        std::size_t width = 0;  // of the output line so far
        std::size_t at = lineStart;
        while (at < lineEnd) {
            std::size_t wordEnd = text.find(' ', at);
            // The next space may belong to a later line, so the word is cut at this line's end.
            if (wordEnd == std::string::npos || wordEnd > lineEnd) wordEnd = lineEnd;
            const std::size_t length = wordEnd - at;
            // The extra 1 is the joining space. With 10 columns, "hello big world" breaks before
            // "world", since 9 + 1 + 5 exceeds 10.
            if (width > 0 && width + 1 + length > columns) {
                out += '\n';
                width = 0;
            } else if (width > 0) {
                out += ' ';
                ++width;
            }
            out.append(text, at, length);
            width += length;
            at = wordEnd + 1;
        }
        if (lineEnd == text.size()) break;
        out += '\n';
        lineStart = lineEnd + 1;
    }
    return out;
}

void holdWithinDisplay(int& width, int& height, int displayW, int displayH) {
    // Each axis is cut on its own, so proportions can change.
    if (displayW > 0 && width > displayW) width = displayW;
    if (displayH > 0 && height > displayH) height = displayH;
}

double framePacingPeriod(bool headless, bool vsync, int refreshHz) {
    if (headless || vsync) return 0.0;
    return 1.0 / (refreshHz > 0 ? refreshHz : kFallbackRefreshHz);
}

}  // namespace platform
}  // namespace zest
