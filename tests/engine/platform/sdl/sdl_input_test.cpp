/*
 * Checks the functions that turn SDL's keys, mouse buttons and text into the engine's virtual key
 * codes, control characters and UTF-16 units. Each test runs a table of inputs and expected
 * results through plain calls, so no window, event queue or platform object is needed. Input with
 * no counterpart is part of the tables: a key, button or character without one gives 0, and
 * malformed text gives a replacement character.
 */
#include "platform/sdl/sdl_input.h"

#include <gtest/gtest.h>

namespace zest {
namespace platform {
namespace {

// The codes expected here are those of Windows. Left and right modifiers share one code, so both
// shifts give 16, and both Enter keys give 13. A key with no mapping, such as volume up, gives 0.
TEST(SdlInput, KeysMapToVirtualKeyCodes) {
    struct Case {
        SDL_Scancode scancode;
        SDL_Keycode keycode;
        int vk;
    };
    const Case cases[] = {
        {SDL_SCANCODE_A, SDLK_a, 65},
        {SDL_SCANCODE_Z, SDLK_z, 90},
        // A layout that puts "q" where "a" sits gives the letter's code.
        {SDL_SCANCODE_A, SDLK_q, 81},
        {SDL_SCANCODE_1, SDLK_1, 49},
        {SDL_SCANCODE_0, SDLK_0, 48},
        {SDL_SCANCODE_F1, SDLK_F1, 112},
        {SDL_SCANCODE_F12, SDLK_F12, 123},
        {SDL_SCANCODE_LEFT, SDLK_LEFT, 37},
        {SDL_SCANCODE_DOWN, SDLK_DOWN, 40},
        {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 16},
        {SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, 16},
        {SDL_SCANCODE_RCTRL, SDLK_RCTRL, 17},
        {SDL_SCANCODE_LALT, SDLK_LALT, 18},
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 27},
        {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 8},
        {SDL_SCANCODE_TAB, SDLK_TAB, 9},
        {SDL_SCANCODE_RETURN, SDLK_RETURN, 13},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 13},
        {SDL_SCANCODE_SPACE, SDLK_SPACE, 32},
        {SDL_SCANCODE_KP_0, SDLK_KP_0, 96},
        {SDL_SCANCODE_KP_9, SDLK_KP_9, 105},
        {SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, 106},
        {SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, 111},
        {SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, 110},
        {SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, 192},
        {SDL_SCANCODE_MINUS, SDLK_MINUS, 189},
        {SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, 186},
        {SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE, 222},
        {SDL_SCANCODE_SLASH, SDLK_SLASH, 191},
        {SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, 33},
        {SDL_SCANCODE_NUMLOCKCLEAR, SDLK_NUMLOCKCLEAR, 144},
        {SDL_SCANCODE_LGUI, SDLK_LGUI, 91},
        {SDL_SCANCODE_VOLUMEUP, SDLK_VOLUMEUP, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(virtualKeyFromKeyboard(c.scancode, c.keycode), c.vk)
            << SDL_GetScancodeName(c.scancode);
}

TEST(SdlInput, MouseButtonsAndControlCharacters) {
    EXPECT_EQ(virtualKeyFromMouseButton(SDL_BUTTON_LEFT), 1);
    EXPECT_EQ(virtualKeyFromMouseButton(SDL_BUTTON_RIGHT), 2);
    EXPECT_EQ(virtualKeyFromMouseButton(SDL_BUTTON_MIDDLE), 4);
    EXPECT_EQ(virtualKeyFromMouseButton(9), 0);
    for (int vk : {8, 9, 13, 27}) EXPECT_EQ(controlCharacterOfKey(vk), vk);
    for (int vk : {0, 16, 32, 65}) EXPECT_EQ(controlCharacterOfKey(vk), 0);
}

// The pair case works out as U+1F600 less 0x10000 = 0xF600; its upper ten bits, 0x3D, give 0xD83D
// and its lower ten, 0x200, give 0xDE00. A malformed sequence yields one U+FFFD as a whole, not
// one for each byte.
TEST(SdlInput, Utf8BecomesUtf16Units) {
    struct Case {
        const char* utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"a", u"a"},
        {"\xC3\xA9", u"\u00E9"},                // two bytes
        {"\xE2\x82\xAC", u"\u20AC"},            // three bytes
        {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},  // beyond the BMP: a surrogate pair
        {"\xC3", u"\uFFFD"},                    // cut short
        {"\xC0\xAF", u"\uFFFD"},                // overlong
        {"\xED\xA0\x80", u"\uFFFD"},            // an encoded surrogate
        {"\xFF"
         "b",
         u"\uFFFD"
         u"b"},
        {"\xE2\x82"
         "c",
         u"\uFFFD"
         u"c"},  // the byte after a cut sequence survives
        {"", u""},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
    // A null pointer counts as empty text.
    EXPECT_EQ(utf8ToUtf16(nullptr), u"");
}

}  // namespace
}  // namespace platform
}  // namespace zest
