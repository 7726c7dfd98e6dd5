// How the frame meets the window it is shown in: the letterbox, the mouse
// mapping into frame pixels, the window's real size, and the pacing of the
// loop when the display gives no vertical sync. The arithmetic is kept apart
// from SDL so it can be checked without a display.
#pragma once

#ifndef ZEST_PLATFORM_ACCESS
#error "engine/platform is private to the zest engine: include zest's own headers (z_*.h)"
#endif

#include <cstddef>
#include <string>

struct SDL_Window;

namespace zest {
namespace platform {

// A rectangle inside a window of the given size that shows a frame of the
// given size as large as possible, keeping its proportions, centred.
struct FitRect {
    int x = 0, y = 0, w = 0, h = 0;
};
FitRect fitFrame(int frameW, int frameH, int windowW, int windowH);

// The window point (x, y), in the units of a window of windowW x windowH, in
// frame pixels through the letterbox of `fitFrame`; points on the bars lie
// outside 0..frame size. False (and nothing set) when the window is empty.
bool windowToFrame(int frameW, int frameH, int windowW, int windowH, int x, int y, float& frameX,
                   float& frameY);

// The size the window really has. A window system may not grant what was
// asked for (full screen without a window manager leaves the window at its
// first size) while SDL goes on reporting the request; where the native
// window can be asked, its answer wins.
struct WindowSize {
    int width = 0, height = 0;                  // window units: mouse coordinates
    int drawableWidth = 0, drawableHeight = 0;  // pixels of the GL drawable
};
WindowSize realWindowSize(const WindowSize& reported, bool nativeKnown, int nativeWidth,
                          int nativeHeight);
// The native window's size in pixels; false where it cannot be asked (no
// X11 window behind `window`).
bool nativeWindowSize(SDL_Window* window, int& width, int& height);
// Whether a switch between full screen and a window took: the native window
// has the size SDL reports for its drawable. Where the native window cannot
// be asked, SDL's word stands.
bool switchTook(const WindowSize& reported, bool nativeKnown, int nativeWidth, int nativeHeight);

// The text of a message box broken into lines of at most `columns`
// characters at spaces (a word longer than that keeps its own line): the
// system's box shows each line as it is, however wide.
std::string wrapBoxText(const std::string& text, std::size_t columns);

// Holds a window size within a display of displayW x displayH (a display
// size that is not positive holds nothing).
void holdWithinDisplay(int& width, int& height, int displayW, int displayH);

// Seconds each frame should last when the loop paces itself: 0 (no pacing)
// when the loop runs headless (tests keep their fixed step) or the display
// waits for its vertical sync; otherwise one refresh of the display, or of
// 60 Hz when the display does not say its rate.
double framePacingPeriod(bool headless, bool vsync, int refreshHz);

}  // namespace platform
}  // namespace zest
