/*
 * Binds fixed key codes to named actions and answers each state query by asking the input layer
 * about the codes in turn.
 */
#include "shell/key_bindings.h"

#include "shell/game_config.h"
#include "z_input.h"

namespace shell {

const InputAction keyClick{1};
const InputAction mouseRight{2};
const InputAction keyContinue{1, 2, 27, 13, 32};
const InputAction keyScreenshot{113};
const InputAction keyFullscreen{120};
const InputAction keyEscape{27};

const InputAction keyShift{16};
const InputAction keyArrowLeft{37};
const InputAction keyArrowRight{39};
// Letter and digit codes equal upper-case ASCII, so 'T' is 84; a lower-case 't' would be 116, the
// F5 key.
const InputAction keyT{'T'}, keyA{'A'}, keyG{'G'}, keyS{'S'}, keyH{'H'}, keyR{'R'};
const InputAction key1{'1'}, key2{'2'}, key3{'3'}, key4{'4'};

namespace {

// The three state tests share this loop, which stops at the first match; an action without keys
// gives false.
template <typename Query>
bool anyKey(const std::vector<std::int32_t>& keys, Query query) {
    for (std::int32_t k : keys)
        if (query(k)) return true;
    return false;
}

}  // namespace

bool InputAction::isDown() const { return anyKey(keys, zest::isKeyDown); }
bool InputAction::isPressed() const { return anyKey(keys, zest::wasKeyPressed); }
bool InputAction::isReleased() const { return anyKey(keys, zest::wasKeyReleased); }

bool playerHurries() { return keyClick.isPressed() || keyEscape.isReleased(); }

bool debugChord(const InputAction& letter, const InputAction& arrow) {
    return debugFlags().is_cheats && keyShift.isDown() && letter.isDown() && arrow.isReleased();
}

}  // namespace shell
