// Keyboard and mouse state, sampled once per frame before the game's frame
// function runs. Key codes are Windows virtual-key codes (1 and 2 are the
// left and right mouse buttons); the game reads input only through these.
#pragma once

#include <cstdint>
#include <string>

#include "z_types.h"

namespace zest {

// The key codes of the mouse buttons.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

struct KeyState {
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
    bool down = false;
    std::uint32_t presses = 0;  // times it went down since the start
};

// Samples the keys of the fixed key list and takes the queued key presses;
// called once per frame by the frame callback.
void updateInput();

// Codes 0 to 254; a code outside the sampled list (or outside the range)
// always reads false.
bool isKeyDown(int code);
bool wasKeyPressed(int code);
bool wasKeyReleased(int code);
// How many times the key has gone down since the start: one press can be told
// from the next even by whoever did not look in the frames between.
std::uint32_t keyPressCount(int code);

// The character of this frame's last key press; 0 when none, or when that
// last press typed nothing. Keys are read one press a frame.
std::uint16_t typedChar();

// Every character typed this frame, in the order typed (presses that typed
// nothing are left out). Text entry takes these: a typist outpaces the
// frame rate, and two letters in one frame must both arrive.
const std::u16string& typedText();

// The mouse position in screen pixels, read from the platform on every call
// ((0, 0) without a platform).
PointF mousePosition();

}  // namespace zest
