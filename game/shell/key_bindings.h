// Input actions: the game never tests raw key codes, only named lists of
// codes that count as one action. A key or click counts when it is released.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace shell {

class InputAction {
public:
    // Virtual-key codes; 1 is the left and 2 the right mouse button.
    std::vector<std::int32_t> keys;

    InputAction() = default;
    InputAction(std::initializer_list<std::int32_t> codes) : keys(codes) {}
    void addKey(std::int32_t code) { keys.push_back(code); }
    // Any key of the list held, gone down, or gone up in this frame.
    bool isDown() const;
    bool isPressed() const;
    bool isReleased() const;
};

// The global actions: fixed lists of keys, bound before main.
extern const InputAction keyClick;       // left button
extern const InputAction mouseRight;     // right button
extern const InputAction keyContinue;    // left, right, Escape, Enter, Space
extern const InputAction keyScreenshot;  // F2
extern const InputAction keyFullscreen;  // F9
extern const InputAction keyEscape;      // Escape

// Single keys the debug chords are made of.
extern const InputAction keyShift;
extern const InputAction keyArrowLeft;
extern const InputAction keyArrowRight;
extern const InputAction keyT, keyA, keyG, keyS, keyH, keyR;
extern const InputAction key1, key2, key3, key4;

// The left button went down or Escape went up in this frame: what a player
// does to a screen that keeps its controls in view but holds them back for
// a pause of its own. Such a screen ends the pause on it, and the same press
// or Escape then reaches its controls (or what the pause led up to comes
// at once), so that a click is never lost on a control that looks live.
bool playerHurries();

// A debug chord (Shift + `letter` + `arrow`) fires in the frame its arrow key
// is released while Shift and the letter are held; never unless
// `debug.is_cheats` is set.
bool debugChord(const InputAction& letter, const InputAction& arrow);

}  // namespace shell
