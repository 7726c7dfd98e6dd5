/*
 * Checks the named key actions and the debug chords by feeding sets of held keys to the input
 * system one frame at a time. Presses and releases come from the difference between two successive
 * frames, so a test must run the held frame before the frame that lets go. Chords also depend on
 * the global is_cheats flag, which the chord tests set themselves.
 */
#include "shell/key_bindings.h"

#include <gtest/gtest.h>

#include "shell/game_config.h"
#include "support/fake_platform.h"
#include "z_input.h"

namespace shell_test {
namespace {

using namespace shell;

class KeyBindingsTest : public ::testing::Test {
protected:
    // One frame with exactly these keys held.
    void frame(std::initializer_list<int> held) {
        // All keys are let go first, so a key missing from `held` counts as released. updateInput
        // comes last because it takes over the state set here.
        for (bool& k : platform->keys) k = false;
        for (int k : held) platform->keys[k] = true;
        zest::updateInput();
    }

    testing_support::ScopedFakePlatform platform;
};

TEST_F(KeyBindingsTest, TheGlobalActionsHoldTheirKeys) {
    using Keys = std::vector<std::int32_t>;
    EXPECT_EQ(keyClick.keys, Keys{1});
    EXPECT_EQ(mouseRight.keys, Keys{2});
    // Codes 1, 2 and 27 also belong to keyClick, mouseRight and keyEscape, so one key can fire two
    // actions in the same frame.
    EXPECT_EQ(keyContinue.keys, (Keys{1, 2, 27, 13, 32}));
    EXPECT_EQ(keyScreenshot.keys, Keys{113});
    EXPECT_EQ(keyFullscreen.keys, Keys{120});
    EXPECT_EQ(keyEscape.keys, Keys{27});
    EXPECT_EQ(keyShift.keys, Keys{16});
    EXPECT_EQ(keyArrowLeft.keys, Keys{37});
    EXPECT_EQ(keyArrowRight.keys, Keys{39});
    EXPECT_EQ(keyT.keys, Keys{84});
    EXPECT_EQ(key4.keys, Keys{52});
    EXPECT_EQ(keyContinue.keys.size(), 5u);
}

TEST_F(KeyBindingsTest, AnEmptyActionNeverFires) {
    InputAction none;
    frame({1, 2, 27});
    EXPECT_FALSE(none.isDown());
    EXPECT_FALSE(none.isPressed());
    // Letting go of three keys would be a release for an action that held one of them; an action
    // without keys ignores it.
    frame({});
    EXPECT_FALSE(none.isReleased());
}

TEST_F(KeyBindingsTest, AHeldKeyFiresPressAndReleaseOnceAndAClickCountsForEveryActionWithIt) {
    struct Step {
        bool held, down, pressed, released;
    };
    // Three frames held, then two without: pressed is true only in the first, released only in the
    // fourth.
    const Step steps[] = {
        {true, true, true, false},   {true, true, false, false},   {true, true, false, false},
        {false, false, false, true}, {false, false, false, false},
    };
    for (const Step& s : steps) {
        // The list type is spelled out because a bare braced list cannot be an operand of the
        // conditional operator.
        frame(s.held ? std::initializer_list<int>{1} : std::initializer_list<int>{});
        EXPECT_EQ(keyClick.isDown(), s.down);
        EXPECT_EQ(keyClick.isPressed(), s.pressed);
        EXPECT_EQ(keyClick.isReleased(), s.released);
        EXPECT_EQ(keyContinue.isReleased(), s.released);
        EXPECT_FALSE(keyEscape.isDown());
    }
}

TEST_F(KeyBindingsTest, AChordFiresOnceWhenItsArrowIsReleasedWithShiftAndLetterHeld) {
    debugFlags().is_cheats = true;
    frame({16, 'T', 39});
    EXPECT_FALSE(debugChord(keyT, keyArrowRight));  // held is not yet released
    frame({16, 'T', 39});
    EXPECT_FALSE(debugChord(keyT, keyArrowRight));
    // Only the arrow is gone, so this is the frame of its release while 16 and T are still down.
    // Another arrow or another letter does not fire.
    frame({16, 'T'});
    EXPECT_TRUE(debugChord(keyT, keyArrowRight));
    EXPECT_FALSE(debugChord(keyT, keyArrowLeft));
    EXPECT_FALSE(debugChord(keyA, keyArrowRight));
    // The same keys are held, but the arrow's release is now a frame old, so the chord does not
    // repeat.
    frame({16, 'T'});
    EXPECT_FALSE(debugChord(keyT, keyArrowRight));
}

TEST_F(KeyBindingsTest, AChordNeedsShiftTheLetterAndTheCheatsSwitch) {
    struct Case {
        bool cheats;
        std::initializer_list<int> before, after;
        bool fires;
    };
    // The first row meets every condition; each of the others drops exactly one: the cheats flag,
    // key 16, then the letter.
    const Case cases[] = {
        {true, {16, '1', 37}, {16, '1'}, true},
        {false, {16, '1', 37}, {16, '1'}, false},
        {true, {'1', 37}, {'1'}, false},
        {true, {16, 37}, {16}, false},
    };
    for (const Case& c : cases) {
        debugFlags().is_cheats = c.cheats;
        frame(c.before);
        frame(c.after);
        EXPECT_EQ(debugChord(key1, keyArrowLeft), c.fires);
        // An empty frame lets go of all keys, so the next case starts with none held.
        frame({});
    }
}

}  // namespace
}  // namespace shell_test
