/*
 * Stateless translation of SDL event values into the numbers the engine's input events carry. For
 * a key press, the result of virtualKeyFromKeyboard is fed to controlCharacterOfKey, while typed
 * text goes through utf8ToUtf16 and makes one event per unit. Zero stands for no code or no
 * character.
 */
#include "platform/sdl/sdl_input.h"

#include <cstdint>

namespace zest {
namespace platform {

namespace {

struct KeyPair {
    SDL_Scancode scancode;
    int vk;
};

// Keys outside the runs that virtualKeyFromKeyboard computes. Scan codes may share a result: both
// shifts give 16 and keypad Enter gives 13 like Return, so key state has to count the holders of a
// code.
const KeyPair kKeys[] = {
    {SDL_SCANCODE_RETURN, 13},        {SDL_SCANCODE_ESCAPE, 27},
    {SDL_SCANCODE_BACKSPACE, 8},      {SDL_SCANCODE_TAB, 9},
    {SDL_SCANCODE_SPACE, 32},         {SDL_SCANCODE_MINUS, 189},
    {SDL_SCANCODE_EQUALS, 187},       {SDL_SCANCODE_LEFTBRACKET, 219},
    {SDL_SCANCODE_RIGHTBRACKET, 221}, {SDL_SCANCODE_BACKSLASH, 220},
    {SDL_SCANCODE_NONUSHASH, 220},    {SDL_SCANCODE_SEMICOLON, 186},
    {SDL_SCANCODE_APOSTROPHE, 222},   {SDL_SCANCODE_GRAVE, 192},
    {SDL_SCANCODE_COMMA, 188},        {SDL_SCANCODE_PERIOD, 190},
    {SDL_SCANCODE_SLASH, 191},        {SDL_SCANCODE_NONUSBACKSLASH, 226},
    {SDL_SCANCODE_CAPSLOCK, 20},      {SDL_SCANCODE_PRINTSCREEN, 44},
    {SDL_SCANCODE_SCROLLLOCK, 145},   {SDL_SCANCODE_PAUSE, 19},
    {SDL_SCANCODE_INSERT, 45},        {SDL_SCANCODE_HOME, 36},
    {SDL_SCANCODE_PAGEUP, 33},        {SDL_SCANCODE_DELETE, 46},
    {SDL_SCANCODE_END, 35},           {SDL_SCANCODE_PAGEDOWN, 34},
    {SDL_SCANCODE_RIGHT, 39},         {SDL_SCANCODE_LEFT, 37},
    {SDL_SCANCODE_DOWN, 40},          {SDL_SCANCODE_UP, 38},
    {SDL_SCANCODE_NUMLOCKCLEAR, 144}, {SDL_SCANCODE_KP_DIVIDE, 111},
    {SDL_SCANCODE_KP_MULTIPLY, 106},  {SDL_SCANCODE_KP_MINUS, 109},
    {SDL_SCANCODE_KP_PLUS, 107},      {SDL_SCANCODE_KP_ENTER, 13},
    {SDL_SCANCODE_KP_PERIOD, 110},    {SDL_SCANCODE_KP_0, 96},
    {SDL_SCANCODE_APPLICATION, 93},   {SDL_SCANCODE_MENU, 93},
    {SDL_SCANCODE_LCTRL, 17},         {SDL_SCANCODE_RCTRL, 17},
    {SDL_SCANCODE_LSHIFT, 16},        {SDL_SCANCODE_RSHIFT, 16},
    {SDL_SCANCODE_LALT, 18},          {SDL_SCANCODE_RALT, 18},
    {SDL_SCANCODE_LGUI, 91},          {SDL_SCANCODE_RGUI, 92},
};

}  // namespace

int virtualKeyFromKeyboard(SDL_Scancode scancode, SDL_Keycode keycode) {
    // Tested before the position, so on a French layout the key at the US Q position, which types
    // a, gives 65. The scan code below serves layouts whose key codes are not Latin letters.
    if (keycode >= SDLK_a && keycode <= SDLK_z) return 'A' + (keycode - SDLK_a);
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return 'A' + (scancode - SDL_SCANCODE_A);
    // SDL numbers the digit row 1..9 then 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return '1' + (scancode - SDL_SCANCODE_1);
    if (scancode == SDL_SCANCODE_0) return '0';
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
        return 97 + (scancode - SDL_SCANCODE_KP_1);
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return 112 + (scancode - SDL_SCANCODE_F1);
    // F13 needs a range of its own because SDL's scan codes do not run on from F12, though the
    // results do: 123, then 124.
    if (scancode >= SDL_SCANCODE_F13 && scancode <= SDL_SCANCODE_F24)
        return 124 + (scancode - SDL_SCANCODE_F13);
    for (const KeyPair& k : kKeys)
        if (k.scancode == scancode) return k.vk;
    return 0;
}

int virtualKeyFromMouseButton(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 1;
        case SDL_BUTTON_RIGHT:
            return 2;
        case SDL_BUTTON_MIDDLE:
            return 4;
        case SDL_BUTTON_X1:
            return 5;
        case SDL_BUTTON_X2:
            return 6;
        default:
            return 0;
    }
}

// Works on the virtual key, so keypad Enter carries 13 as well; the four codes equal their ASCII
// characters.
int controlCharacterOfKey(int virtualKey) {
    switch (virtualKey) {
        case 8:
        case 9:
        case 13:
        case 27:
            return virtualKey;
        default:
            return 0;
    }
}

std::u16string utf8ToUtf16(const char* text) {
    std::u16string out;
    if (!text) return out;
    // Smallest value allowed for each count of continuation bytes: the overlong C0 80 decodes to
    // 0, below 0x80, and is refused.
    static const std::uint32_t kMinimum[4] = {0, 0x80, 0x800, 0x10000};
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        unsigned char lead = *p++;
        std::uint32_t cp;
        int extra;
        if (lead < 0x80) {
            cp = lead;
            extra = 0;
        } else if ((lead & 0xE0) == 0xC0) {
            cp = lead & 0x1Fu;
            extra = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            cp = lead & 0x0Fu;
            extra = 2;
        } else if ((lead & 0xF8) == 0xF0) {
            cp = lead & 0x07u;
            extra = 3;
        } else {
            out.push_back(u'\uFFFD');
            continue;
        }
        bool whole = true;
        for (int i = 0; i < extra; ++i) {
            // A missing continuation byte is left for the next round.
            if ((*p & 0xC0) != 0x80) {
                // The terminating zero lands here too, so a sequence cut short never reads past
                // the string. The bytes E2 41 give U+FFFD, then A.
                whole = false;
                break;
            }
            cp = (cp << 6) | (*p++ & 0x3Fu);
        }
        if (!whole || cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(u'\uFFFD');
            continue;
        }
        // Past 16 bits a surrogate pair is needed: U+1F600 leaves 0xF600, whose upper bits 0x3D
        // give D83D and low ten bits 0x200 give DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

}  // namespace platform
}  // namespace zest
