// Input actions: the game never tests raw key codes, only named lists of
// codes that count as one action. A key or click counts when it is released.
#pragma once

#include <cstdint>
#include <vector>

namespace shell {

class InputAction {
public:
    // Virtual-key codes; 1 is the left and 2 the right mouse button.
    std::vector<std::int32_t> keys;

    InputAction() = default;
    void addKey(std::int32_t code) { keys.push_back(code); }
    // Any key of the list held, gone down, or gone up in this frame.
    bool isDown() const;
    bool isPressed() const;
    bool isReleased() const;
};

// The global actions, filled once by `bindKeys`.
extern InputAction keyClick;       // left button
extern InputAction mouseRight;     // right button
extern InputAction keyContinue;    // left, right, Escape, Enter, Space
extern InputAction keyScreenshot;  // F2
extern InputAction keyFullscreen;  // F9
extern InputAction keyEscape;      // Escape

// Single keys the debug chords are made of.
extern InputAction keyShift;
extern InputAction keyArrowLeft;
extern InputAction keyArrowRight;
extern InputAction keyT, keyA, keyG, keyS, keyH, keyR;
extern InputAction key1, key2, key3, key4;

void bindKeys();

// A debug chord (Shift + `letter` + `arrow`) fires in the frame its arrow key
// is released while Shift and the letter are held; never unless
// `debug.is_cheats` is set.
bool debugChord(const InputAction& letter, const InputAction& arrow);

}  // namespace shell
