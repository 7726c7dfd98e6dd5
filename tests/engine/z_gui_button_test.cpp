/*
 * Drives one button through simulated frames of mouse position and left button state, then checks
 * which callbacks ran and which look is shown. The fixture builds the button and logs its
 * callbacks as "press" and "click" in events_, so a test can compare the whole sequence. State
 * carries over from frame to frame, so the order of frame() calls is what each mouse test is
 * about: enter, press, then hold, leave or release.
 */
#include "z_gui_button.h"

#include <gtest/gtest.h>

#include "z_gui_factory.h"
#include "z_gui_fixture.h"

namespace zest {
namespace {

using testing_gui::GuiTest;

class GuiButtonTest : public GuiTest {
protected:
    // The closing frame puts the mouse at (0, 0), off the button, with the left button up, so each
    // test starts from the same state and enters the button itself.
    GuiButtonTest() {
        button_ =
            std::dynamic_pointer_cast<Gui::Button>(createTypedGuiElement(kGuiButton, "gt_button"));
        button_->setPressCallback([this](Gui::Button*) { events_.push_back("press"); });
        button_->setClickCallback([this](Gui::Button*) { events_.push_back("click"); });
        frame(button_, 0, 0);
    }

    // Both groups must agree. A false result therefore also covers both being shown or both
    // hidden, not only the plain released look.
    bool pressedLook() const {
        return button_->pressedGroup()->isVisible() && !button_->releasedGroup()->isVisible();
    }

    Gui::ButtonPtr button_;
    std::vector<std::string> events_;
};

TEST_F(GuiButtonTest, TreeAndStartingState) {
    // pressedGroup, then releasedGroup, after the descriptor's own children.
    ASSERT_EQ(button_->getChildCount(), 2);
    EXPECT_EQ(button_->getChild(0), button_->pressedGroup());
    EXPECT_EQ(button_->getChild(1), button_->releasedGroup());
    const auto& holders = button_->releasedGroup()->getChildren();
    // ASSERT, as the indexing below would read past the end of a shorter list.
    ASSERT_EQ(holders.size(), 4u);
    EXPECT_EQ(holders[0], button_->normalVisualHolder());
    EXPECT_EQ(holders[1], button_->normalTextHolder());
    EXPECT_EQ(holders[2], button_->coverVisualHolder());
    EXPECT_EQ(holders[3], button_->coverTextHolder());
    // The cover holders sit half a step past their normal twins: visuals at 0 and 0.5, texts at 1
    // and 1.5, with the pressed pair beyond them at 2 and 2.5.
    EXPECT_EQ(button_->normalVisualHolder()->getZ(), 0.0f);
    EXPECT_EQ(button_->normalTextHolder()->getZ(), 1.0f);
    EXPECT_EQ(button_->coverVisualHolder()->getZ(), 0.5f);
    EXPECT_EQ(button_->coverTextHolder()->getZ(), 1.5f);
    ASSERT_EQ(button_->pressedGroup()->getChildCount(), 2);
    EXPECT_EQ(button_->pressedGroup()->getChild(0)->getZ(), 2.0f);
    EXPECT_EQ(button_->pressedGroup()->getChild(1)->getZ(), 2.5f);
    EXPECT_EQ(toNarrow(button_->normalText()->getWideText()), "AB");
    EXPECT_EQ(toNarrow(button_->pressedText()->getWideText()), "AB");
    EXPECT_FALSE(pressedLook());
    EXPECT_TRUE(button_->isReleased());
    // Cover effects attached but stopped.
    ASSERT_TRUE(button_->normalVisualHolder()->getFx());
    EXPECT_EQ(button_->normalVisualHolder()->getFx()->name(), "gt_grow");
    EXPECT_TRUE(button_->normalVisualHolder()->getFx()->isFinished());
    EXPECT_EQ(button_->coverTextHolder()->getFx()->name(), "gt_glow");
}

TEST_F(GuiButtonTest, ClickCountsOnReleaseInside) {
    frame(button_, 100, 50);
    frame(button_, 100, 50, true);
    EXPECT_EQ(events_, std::vector<std::string>{"press"});
    EXPECT_TRUE(pressedLook());
    frame(button_, 100, 50, true);
    EXPECT_EQ(events_.size(), 1u) << "holding the button reports nothing more";
    // The release is a few pixels from the press: it needs to be over the button, not at the same
    // point.
    frame(button_, 105, 52, false);
    EXPECT_EQ(events_, (std::vector<std::string>{"press", "click"}));
    EXPECT_FALSE(pressedLook());
}

TEST_F(GuiButtonTest, LeavingWhilePressedCancelsTheClick) {
    frame(button_, 100, 50);
    frame(button_, 100, 50, true);
    frame(button_, 0, 0, true);
    EXPECT_FALSE(pressedLook()) << "the pressed look ends when the mouse leaves";
    // Coming back with the left button still held does not revive the press; a new one has to
    // start over the button.
    frame(button_, 100, 50, true);
    EXPECT_FALSE(pressedLook());
    frame(button_, 100, 50, false);
    EXPECT_EQ(events_, std::vector<std::string>{"press"});
}

TEST_F(GuiButtonTest, PressElsewhereAndReleaseOverGivesNothing) {
    // The left button goes down outside, so sliding onto the button while holding it is no press,
    // and the release has nothing to complete.
    frame(button_, 0, 0, true);
    frame(button_, 100, 50, true);
    frame(button_, 100, 50, false);
    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(button_->isReleased());
}

// Frames in which the owner does not ask the button (its window waits)
// still count: a press the button saw ends when the left button goes up or
// down again unseen, so no release after those frames clicks, and the pressed
// look goes. A press it saw and held over such frames still clicks.
TEST_F(GuiButtonTest, APressEndsInFramesTheButtonWasNotAsked) {
    struct Case {
        const char* what;
        std::vector<bool> unseen;  // the left button in the frames not asked
        bool clicks;
    };
    const Case cases[] = {
        {"held all along", {true, true}, true},
        {"let go unseen", {false}, false},
        {"let go and pressed again unseen", {false, true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events_.clear();
        frame(button_, 100, 50);
        frame(button_, 100, 50, true);
        for (bool left : c.unseen) {
            // Key 1 is the left mouse button. updateInput() moves the input on by a frame without
            // the button processing it.
            platform_->keys[1] = left;
            updateInput();
        }
        // Asked again with the left button as last left. In the third case it is down both before
        // and after the gap, so the button's own two frames look like one long hold; only the
        // unseen release tells them apart.
        frame(button_, 100, 50, c.unseen.back());
        EXPECT_EQ(pressedLook(), c.clicks);
        frame(button_, 100, 50, false);
        EXPECT_EQ(events_, c.clicks ? (std::vector<std::string>{"press", "click"})
                                    : std::vector<std::string>{"press"});
        EXPECT_FALSE(pressedLook());
        // Leaves the button so that the next case enters it afresh.
        frame(button_, 0, 0);
    }
}

// Both callbacks see the released look: a press callback run after the switch would record true
// first.
TEST_F(GuiButtonTest, PressRunsBeforeThePressedLookAndClickAfterTheReleasedLook) {
    std::vector<bool> looks;
    button_->setPressCallback([&](Gui::Button*) { looks.push_back(pressedLook()); });
    button_->setClickCallback([&](Gui::Button*) { looks.push_back(pressedLook()); });
    click(button_, 100, 50);
    EXPECT_EQ(looks, (std::vector<bool>{false, false}));
}

// With the test before, this fixes the order on release: the look changes, the click callback
// runs, and only then does isReleased() turn true.
TEST_F(GuiButtonTest, ClickCallbackSeesTheButtonStillHeldAndReleasedIsRaisedAfterIt) {
    std::vector<bool> releasedDuringClick;
    button_->setClickCallback(
        [&](Gui::Button* b) { releasedDuringClick.push_back(b->isReleased()); });
    click(button_, 100, 50);
    EXPECT_EQ(releasedDuringClick, std::vector<bool>{false});
    EXPECT_TRUE(button_->isReleased());
}

TEST_F(GuiButtonTest, CoverEffectsStartOnEnterAndUncoverEffectsTheFrameAfter) {
    frame(button_, 100, 50);
    EXPECT_TRUE(button_->coverEffectsPlaying());
    FxPtr fx = button_->normalVisualHolder()->getFx();
    EXPECT_EQ(fx->name(), "gt_grow");
    EXPECT_FALSE(fx->isFinished());
    EXPECT_EQ(button_->normalTextHolder()->getFx()->name(), "gt_glow");
    // Pressing does not touch the effects.
    frame(button_, 100, 50, true);
    EXPECT_EQ(fx->name(), "gt_grow");
    // Leaving while they still run starts the uncover effects at once.
    frame(button_, 0, 0, true);
    // Normal and cover holders switch together, visuals to gt_shrink and texts to gt_fade, though
    // the left button is still held.
    EXPECT_FALSE(button_->coverEffectsPlaying());
    EXPECT_EQ(button_->normalVisualHolder()->getFx()->name(), "gt_shrink");
    EXPECT_EQ(button_->normalTextHolder()->getFx()->name(), "gt_fade");
    EXPECT_EQ(button_->coverVisualHolder()->getFx()->name(), "gt_shrink");
    EXPECT_EQ(button_->coverTextHolder()->getFx()->name(), "gt_fade");
    EXPECT_FALSE(button_->coverTextHolder()->getFx()->isFinished());
}

// One call sets all three captions, and an empty string clears them instead of keeping the old
// text.
TEST_F(GuiButtonTest, SetTextEmptiesAllCaptions) {
    button_->setText("");
    for (const TextNodePtr& t :
         {button_->normalText(), button_->coverText(), button_->pressedText()})
        EXPECT_TRUE(t->getWideText().empty());
    button_->setText("BA");
    EXPECT_EQ(toNarrow(button_->coverText()->getWideText()), "BA");
}

TEST_F(GuiButtonTest, ClickThatReleasesTheLastHandleDoesNotCrash) {
    // The window's only handle; the click closes the window and drops it.
    ElementPtr owner = button_;
    std::weak_ptr<Gui::Button> watch = button_;
    // Leaves owner as the only lasting handle; with the fixture's own still set, the button would
    // outlive the click and the test would show nothing.
    button_.reset();
    bool clicked = false;
    // The locked handle is gone at the end of this statement. The lambda takes owner by reference,
    // as a copy stored in the button's callback would keep the button alive through itself.
    watch.lock()->setClickCallback([&](Gui::Button*) {
        owner.reset();
        clicked = true;
    });
    frame(owner, 100, 50);
    frame(owner, 100, 50, true);
    // The press alone must not drop the button; the next frame still needs it.
    ASSERT_FALSE(watch.expired());
    frame(owner, 100, 50, false);
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(owner);
    EXPECT_TRUE(watch.expired()) << "released once its processing returned";
}

}  // namespace
}  // namespace zest
