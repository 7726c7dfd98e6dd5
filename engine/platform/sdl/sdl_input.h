// Translation of SDL's keyboard, mouse and text input into what the engine
// reads: Windows virtual-key codes and UTF-16 characters.
#pragma once

#ifndef ZEST_PLATFORM_ACCESS
#error "engine/platform is private to the zest engine: include zest's own headers (z_*.h)"
#endif

#include <SDL.h>

#include <string>

namespace zest {
namespace platform {

// The virtual-key code of a keyboard key, 0 for keys the engine has no code
// for. Letters follow the keyboard layout (the key code), everything else the
// key's position (the scan code).
int virtualKeyFromKeyboard(SDL_Scancode scancode, SDL_Keycode keycode);
// 1 left, 2 right, 4 middle, 5 and 6 the extra buttons; 0 for anything else.
int virtualKeyFromMouseButton(int button);
// The character a key press carries by itself: Backspace 8, Tab 9, Enter 13,
// Escape 27; 0 for every other key (typed text arrives separately).
int controlCharacterOfKey(int virtualKey);
// UTF-8 text as UTF-16 units; each malformed sequence becomes U+FFFD.
std::u16string utf8ToUtf16(const char* text);

}  // namespace platform
}  // namespace zest
