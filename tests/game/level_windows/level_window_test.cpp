// What every level window shares, shown on the in-game menu (one-step
// appear from its node's effect) and the start card (two-step appear set by
// the code): the modal flag and the shadow, the close key during the
// effects, the immediate close and a fresh tree on the next open.
#include "level_windows/level_window.h"

#include "level_windows/a35_level_start.h"
#include "level_windows/a4_ingame.h"
#include "level_windows_fixture.h"

namespace level_windows {
namespace {

using testing_windows::LevelWindowsTest;
namespace menu = A4_INGAME;

class LevelWindowTest : public LevelWindowsTest {
protected:
    void SetUp() override {
        LevelWindowsTest::SetUp();
        id = shell::WindowId::A4_INGAME;
    }
    void menuFrame() { frame(menu::update, menu::frame, menu::render); }
    int untilLive() {
        return framesUntil(menu::update, menu::frame, menu::render,
                           [] { return isLive(menu::window()); });
    }
    int untilClosed() {
        return framesUntil(menu::update, menu::frame, menu::render,
                           [] { return !shell::isWindowOpen(shell::WindowId::A4_INGAME); });
    }
};

TEST_F(LevelWindowTest, AWindowOverAnotherDialogDrawsNoShadowAndLeavesTheFlagSet) {
    for (bool modalBefore : {false, true}) {
        SCOPED_TRACE(modalBefore ? "over another dialog" : "alone");
        for (auto& d : draws) d.second = 0;
        shell::modalFlag() = modalBefore;
        menu::open();
        EXPECT_TRUE(shell::modalFlag());
        EXPECT_TRUE(level::levelContext().levelPaused);
        untilLive();
        EXPECT_GT(draws["a4_win"], 0);
        EXPECT_EQ(draws["windows_shadow"] > 0, !modalBefore);
        escape(menu::update, menu::frame, menu::render);
        untilClosed();
        EXPECT_FALSE(shell::isWindowOpen(shell::WindowId::A4_INGAME));
        EXPECT_EQ(shell::modalFlag(), modalBefore);
        EXPECT_FALSE(level::levelContext().levelPaused);
    }
}

TEST_F(LevelWindowTest, EscapeWhileAppearingOrClosingIsIgnoredAndNotQueued) {
    menu::open();
    escape(menu::update, menu::frame, menu::render);  // appearing
    EXPECT_FALSE(menu::window().closing);
    untilLive();
    for (int i = 0; i < 5; ++i) menuFrame();
    EXPECT_FALSE(menu::window().closing);  // the early Escape did not wait
    EXPECT_TRUE(shell::isWindowOpen(shell::WindowId::A4_INGAME));

    escape(menu::update, menu::frame, menu::render);
    ASSERT_TRUE(menu::window().closing);
    const zest::NodePtr closingTree = menu::window().window;
    escape(menu::update, menu::frame, menu::render);  // closing
    untilClosed();
    EXPECT_FALSE(shell::isWindowOpen(shell::WindowId::A4_INGAME));
    EXPECT_EQ(menu::window().window, closingTree);  // nothing opened it again
}

TEST_F(LevelWindowTest, EscapeWhileTheStartCardScrollsOpenDoesNothing) {
    id = shell::WindowId::A35_LEVEL_START;
    namespace card = A35_LEVEL_START;
    card::open();
    int frames = 0;
    while (!isLive(card::window()) && frames < 20) {
        escape(card::update, card::frame, card::render);
        EXPECT_FALSE(card::window().closing) << frames;
        ++frames;
    }
    // Two effects of 100 ms one after the other, in 50 ms frames.
    EXPECT_GE(frames, 4);
    escape(card::update, card::frame, card::render);
    EXPECT_TRUE(card::window().closing);
}

TEST_F(LevelWindowTest, AWindowNodeWithoutAnEffectIsLiveAtOnce) {
    struct Case {
        const char* what;
        bool effect;
        int frames;
    };
    // The 100 ms effect has run after two drawn 50 ms frames; the third
    // frame step sees it finished.
    for (const Case& c : {Case{"with its appear effect", true, 3}, Case{"without", false, 1}}) {
        SCOPED_TRACE(c.what);
        if (!c.effect) appearFx.clear();
        menu::open();
        EXPECT_EQ(untilLive(), c.frames);
        escape(menu::update, menu::frame, menu::render);
        untilClosed();
        EXPECT_FALSE(shell::isWindowOpen(shell::WindowId::A4_INGAME));
    }
}

TEST_F(LevelWindowTest, CloseNowWhileAppearingThenOpenGivesAFreshTreeAndFlags) {
    shell::modalFlag() = false;
    menu::open();
    const zest::NodePtr first = menu::window().window;
    menu::closeNow();
    EXPECT_FALSE(shell::isWindowOpen(shell::WindowId::A4_INGAME));
    EXPECT_TRUE(menu::window().appearing);  // left as it was
    EXPECT_FALSE(shell::modalFlag());
    EXPECT_FALSE(level::levelContext().levelPaused);

    menu::open();
    EXPECT_NE(menu::window().window, first);
    EXPECT_TRUE(menu::window().appearing);
    EXPECT_FALSE(menu::window().closing);
    EXPECT_FALSE(menu::window().savedModal);
    EXPECT_EQ(untilLive(), 3);
}

}  // namespace
}  // namespace level_windows
