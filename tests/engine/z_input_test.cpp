/*
 * Feeds key states, key events and mouse positions to a fake platform and checks what the input
 * layer makes of them. Each updateInput call is one frame: it samples the key states, derives
 * pressed and released by comparing them with the sample before, and empties the event queue into
 * the frame's typed character and text. Held keys and typed text thus come by separate ways, and
 * the tests set them separately. The mouse position is not part of the sample.
 */
#include "z_input.h"

#include <gtest/gtest.h>

#include "support/fake_platform.h"

namespace zest {
namespace {

using testing_support::ScopedFakePlatform;

// chr is one UTF-16 unit, or 0 for a key that types nothing, such as shift (16).
platform::InputEvent keyPress(int key, std::uint16_t chr) {
    platform::InputEvent e;
    e.type = platform::kEventKeyDown;
    e.key = key;
    e.chr = chr;
    return e;
}

// The key table is engine-wide: every test starts from all keys up.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The first sample turns a key left down by an earlier test into a released one; the
        // second clears that released state too.
        updateInput();
        updateInput();
    }
    ScopedFakePlatform platform;
};

TEST_F(InputTest, KeyHeldOverThreeFramesIsPressedOnceAndReleasedAfter) {
    const int kA = 65;
    struct Frame {
        bool held;
        bool pressed, down, released;
    };
    const Frame frames[] = {
        {true, true, true, false},   {true, false, true, false},   {true, false, true, false},
        {false, false, false, true}, {false, false, false, false},
    };
    // An edge lasts one sample: pressed comes together with down, while released comes when down
    // is already false.
    for (int i = 0; i < 5; ++i) {
        platform->keys[kA] = frames[i].held;
        updateInput();
        EXPECT_EQ(wasKeyPressed(kA), frames[i].pressed) << "frame " << i;
        EXPECT_EQ(isKeyDown(kA), frames[i].down) << "frame " << i;
        EXPECT_EQ(wasKeyReleased(kA), frames[i].released) << "frame " << i;
    }
}

TEST_F(InputTest, KeyPressedAndLetGoBetweenSamplesIsNeverSeen) {
    platform->keys[13] = true;
    platform->keys[13] = false;  // the press is over before the next sample
    // No event is queued here either, so the state at this moment is all there is to see.
    updateInput();
    EXPECT_FALSE(wasKeyPressed(13));
    EXPECT_FALSE(isKeyDown(13));
    EXPECT_FALSE(wasKeyReleased(13));
}

TEST_F(InputTest, KeysOutsideTheSampledListAlwaysReadFalse) {
    for (int code : {0, 3, 150, 124, 254, 255, -1, 1000}) {
        // -1 and 1000 would fall outside the platform's key array, so they only test that the
        // queries accept such codes.
        if (code >= 0 && code < 256) platform->keys[code] = true;
        updateInput();
        EXPECT_FALSE(isKeyDown(code)) << code;
        EXPECT_FALSE(wasKeyPressed(code)) << code;
        EXPECT_FALSE(wasKeyReleased(code)) << code;
    }
}

TEST_F(InputTest, MouseButtonsAndFunctionKeysAreSampled) {
    // 123 is sampled while 124, in the test above, is not, so the two tests together fix where the
    // list breaks off.
    for (int code : {1, 2, 4, 112, 123, 191, 110}) {
        platform->keys[code] = true;
        updateInput();
        EXPECT_TRUE(wasKeyPressed(code)) << code;
        platform->keys[code] = false;
        updateInput();
        EXPECT_TRUE(wasKeyReleased(code)) << code;
    }
}

// Keys are read one press a frame: the last key press decides the typed
// character. The typed text keeps every character of the frame, in order.
TEST_F(InputTest, LastKeyPressOfTheFrameDecidesTheTypedCharacterAndTheTextKeepsThemAll) {
    struct Case {
        std::vector<platform::InputEvent> events;
        std::uint16_t expected;
        std::u16string text;
    };
    platform::InputEvent other;
    other.type = 2;  // not a key press: ignored
    // A character is set on purpose: if the event type were not checked, 'z' would turn up in the
    // typed text.
    other.chr = 'z';
    const Case cases[] = {
        {{}, 0, u""},
        {{keyPress(65, 'a')}, 'a', u"a"},
        {{keyPress(65, 'a'), keyPress(16, 0)}, 0, u"a"},  // a, then shift
        {{keyPress(65, 'a'), keyPress(66, 'b')}, 'b', u"ab"},
        {{keyPress(65, 'a'), other}, 'a', u"a"},
        {{keyPress(0, 0x0416)}, 0x0416, u"\u0416"},  // any UTF-16 unit passes unchanged
        {{keyPress(65, 'A'), keyPress(76, 'l'), keyPress(16, 0), keyPress(73, 'i'),
          keyPress(67, 'c'), keyPress(69, 'e')},
         'e',
         u"Alice"},
    };
    for (const Case& c : cases) {
        for (const auto& e : c.events) platform->events.push_back(e);
        updateInput();
        EXPECT_EQ(typedChar(), c.expected);
        EXPECT_EQ(typedText(), c.text);
        // The whole queue is emptied, ignored events included, so nothing is left over to be typed
        // a frame later.
        EXPECT_TRUE(platform->events.empty());
    }
    updateInput();
    EXPECT_EQ(typedChar(), 0) << "the character lasts one frame";
    EXPECT_TRUE(typedText().empty());
}

TEST_F(InputTest, MousePositionIsReadFreshOnEveryCall) {
    platform->mouseX = 10.5f;
    platform->mouseY = 20.0f;
    EXPECT_TRUE(pointsEqual(mousePosition(), PointF(10.5f, 20.0f)));
    platform->mouseX = 300.0f;
    // No updateInput runs in between, so the new x can only come from asking the platform at the
    // time of the call.
    EXPECT_TRUE(pointsEqual(mousePosition(), PointF(300.0f, 20.0f)));
}

}  // namespace
}  // namespace zest
