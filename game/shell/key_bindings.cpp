#include "shell/key_bindings.h"

#include "shell/game_config.h"
#include "z_input.h"

namespace shell {

InputAction keyClick, mouseRight, keyContinue, keyScreenshot, keyFullscreen, keyEscape;
InputAction keyShift, keyArrowLeft, keyArrowRight;
InputAction keyT, keyA, keyG, keyS, keyH, keyR;
InputAction key1, key2, key3, key4;

namespace {

template <typename Query>
bool anyKey(const std::vector<std::int32_t>& keys, Query query) {
    for (std::int32_t k : keys)
        if (query(k)) return true;
    return false;
}

void bind(InputAction& action, std::initializer_list<std::int32_t> codes) {
    // Start from an empty list so that binding twice does not double the keys.
    action = InputAction();
    for (std::int32_t c : codes) action.addKey(c);
}

}  // namespace

bool InputAction::isDown() const { return anyKey(keys, zest::isKeyDown); }
bool InputAction::isPressed() const { return anyKey(keys, zest::wasKeyPressed); }
bool InputAction::isReleased() const { return anyKey(keys, zest::wasKeyReleased); }

void bindKeys() {
    bind(keyClick, {1});
    bind(mouseRight, {2});
    bind(keyContinue, {1, 2, 27, 13, 32});
    bind(keyScreenshot, {113});
    bind(keyFullscreen, {120});
    bind(keyEscape, {27});

    bind(keyShift, {16});
    bind(keyArrowLeft, {37});
    bind(keyArrowRight, {39});
    bind(keyT, {'T'});
    bind(keyA, {'A'});
    bind(keyG, {'G'});
    bind(keyS, {'S'});
    bind(keyH, {'H'});
    bind(keyR, {'R'});
    bind(key1, {'1'});
    bind(key2, {'2'});
    bind(key3, {'3'});
    bind(key4, {'4'});
}

bool debugChord(const InputAction& letter, const InputAction& arrow) {
    return debugFlags.is_cheats && keyShift.isDown() && letter.isDown() && arrow.isReleased();
}

}  // namespace shell
