#include "z_input.h"

#include "platform/platform.h"
#include "z_core.h"

namespace zest {

namespace {

constexpr int kKeyCount = 255;

// The keys that are sampled, in sampling order. Anything else never changes.
const unsigned char kSampledKeys[] = {
    1,   2,   4,                                      // mouse buttons
    27,  8,   9,   13,  32,                           // escape, backspace, tab, enter, space
    16,  17,  18,                                     // shift, control, alt
    91,  92,  93,                                     // system keys, menu
    19,  20,  144, 145,                               // pause, caps, num, scroll lock
    33,  34,  36,  35,  45,  46,                      // page up/down, home, end, insert, delete
    37,  38,  39,  40,                                // arrows
    48,  49,  50,  51,  52,  53,  54,  55,  56,  57,  // digits
    65,  66,  67,  68,  69,  70,  71,  72,  73,  74,  75,  76,  77,
    78,  79,  80,  81,  82,  83,  84,  85,  86,  87,  88,  89,  90,  // letters
    192, 189, 187, 220, 219, 221, 186, 222, 188, 190, 191,           // punctuation
    96,  97,  98,  99,  100, 101, 102, 103, 104, 105,                // keypad digits
    106, 111, 107, 109, 110,                                     // keypad operators, decimal point
    112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123,  // F1 to F12
};
static_assert(sizeof(kSampledKeys) == 102, "the sampled key list has 102 keys");

KeyState g_keys[kKeyCount];
std::uint16_t g_typedChar = 0;
std::u16string g_typedText;

const KeyState* keyState(int code) {
    if (code < 0 || code >= kKeyCount) return nullptr;
    return &g_keys[code];
}

}  // namespace

void updateInput() {
    platform::Platform* p = platformInterface();
    if (!p) return;

    for (unsigned char code : kSampledKeys) {
        KeyState& k = g_keys[code];
        k.pressed = false;
        k.released = false;
        const bool down = p->keyState(code);
        if (down && !k.down) {
            k.pressed = true;
            ++k.presses;
        }
        if (!down && k.down) k.released = true;
        k.down = down;
    }

    // Every queued event is taken; the last key press of the frame decides
    // the character, even when it typed nothing (shift after a letter), while
    // the text keeps every character typed.
    g_typedChar = 0;
    g_typedText.clear();
    platform::InputEvent event;
    while (p->nextEvent(event)) {
        if (event.type != platform::kEventKeyDown) continue;
        g_typedChar = event.chr;
        if (event.chr != 0) g_typedText.push_back(static_cast<char16_t>(event.chr));
    }
}

bool isKeyDown(int code) {
    const KeyState* k = keyState(code);
    return k && k->down;
}

bool wasKeyPressed(int code) {
    const KeyState* k = keyState(code);
    return k && k->pressed;
}

bool wasKeyReleased(int code) {
    const KeyState* k = keyState(code);
    return k && k->released;
}

std::uint32_t keyPressCount(int code) {
    const KeyState* k = keyState(code);
    return k ? k->presses : 0;
}

std::uint16_t typedChar() { return g_typedChar; }

const std::u16string& typedText() { return g_typedText; }

PointF mousePosition() {
    PointF pos;
    if (platform::Platform* p = platformInterface()) p->mousePos(pos.x, pos.y);
    return pos;
}

}  // namespace zest
