/*
 * Checks that a slider keeps its value, the place of its button and the visible part of its
 * foreground in step, whether the value is set by a call or by dragging. The fixture notes each
 * value the change callback gets in changes_. The dragging tests first spend a frame on placing
 * the hit rectangle and one on hovering, then press and move with the left button held.
 */
#include "z_gui_slider.h"

#include <gtest/gtest.h>

#include <cmath>

#include "z_gui_fixture.h"

namespace zest {
namespace {

using testing_gui::GuiTest;
using testing_gui::make;

class GuiSliderTest : public GuiTest {
protected:
    GuiSliderTest() {
        slider_ = make<Gui::Slider>(kGuiSlider, "gt_slider");
        slider_->setChangeCallback([this](Gui::Slider* s, int v) {
            EXPECT_EQ(s, slider_.get());
            changes_.push_back(v);
        });
    }
    // The visible share of the foreground picture, as its texture width.
    float shown() const {
        float x, y, w, h;
        slider_->foreground()->image().textureRect(x, y, w, h);
        EXPECT_EQ(x, 10.0f);
        EXPECT_EQ(y, 20.0f);
        EXPECT_EQ(h, 10.0f);
        return w;
    }

    std::shared_ptr<Gui::Slider> slider_;
    std::vector<int> changes_;
};

TEST_F(GuiSliderTest, StartsAtItsMinimumWithItsPartsInOrder) {
    EXPECT_EQ(slider_->getValue(), 0);
    EXPECT_EQ(slider_->fullRect().x1, 10.0f);
    EXPECT_EQ(slider_->fullRect().x2, 110.0f);
    EXPECT_EQ(slider_->fullRect().y2, 30.0f);
    ASSERT_EQ(slider_->getChildCount(), 3);
    EXPECT_EQ(slider_->getChild(0), slider_->background());
    EXPECT_EQ(slider_->getChild(1), slider_->foreground());
    EXPECT_EQ(slider_->getChild(2), slider_->button());
    EXPECT_FLOAT_EQ(slider_->button()->getZ(), 0.2f);
    // The left end of the track: half the width of 200 away from the centre.
    EXPECT_EQ(slider_->button()->getLocal().x, -100.0f);
    EXPECT_EQ(shown(), 0.0f);
}

TEST_F(GuiSliderTest, SetValueClampsMovesTheButtonAndReports) {
    // A case holds the input, the value kept and the button's x. For 25 that is -100 + 200 * 25 /
    // 100 = -50.
    const int cases[][3] = {{1000, 100, 100}, {-5, 0, -100}, {25, 25, -50}, {50, 50, 0}};
    for (const auto& c : cases) {
        slider_->setValue(c[0]);
        EXPECT_EQ(slider_->getValue(), c[1]);
        EXPECT_EQ(changes_.back(), c[1]);
        EXPECT_EQ(slider_->button()->getLocal().x, static_cast<float>(c[2]));
        EXPECT_FLOAT_EQ(shown(), static_cast<float>(c[1]));  // 100 pixels for 0..100
    }
}

TEST_F(GuiSliderTest, DraggingFollowsTheMouseAndClampsAtTheEnds) {
    // The button starts at the track's left end, (0, 50).
    frame(slider_, 0, 50);
    frame(slider_, 0, 50);
    changes_.clear();
    // The press itself already reports, which gives the leading 0 in the history below.
    frame(slider_, 0, 50, true);
    EXPECT_TRUE(slider_->isDragging());
    struct Step {
        float x, y;
        int value;
    };
    // The track spans x 0..200, so 50 gives 25, and 149 gives 74.5, which rounds to 75. The y of
    // 400 and of 0 is off the button, which no longer matters once the drag runs.
    const Step steps[] = {
        {50, 50, 25}, {100, 50, 50}, {100, 50, 50}, {-300, 50, 0}, {500, 400, 100}, {149, 0, 75},
    };
    for (const Step& s : steps) {
        frame(slider_, s.x, s.y, true);
        EXPECT_EQ(slider_->getValue(), s.value) << s.x;
    }
    // Every drag step reports, also when the value stayed.
    EXPECT_EQ(changes_, (std::vector<int>{0, 25, 50, 50, 0, 100, 75}));
    // The button stands where the value 75 puts it, not under the mouse at 149.
    EXPECT_EQ(slider_->button()->getWorld().x, 150.0f);

    frame(slider_, 149, 0, false);
    EXPECT_FALSE(slider_->isDragging());
    frame(slider_, 30, 50, false);
    EXPECT_EQ(slider_->getValue(), 75);
}

TEST_F(GuiSliderTest, PressOffTheButtonDoesNotDrag) {
    frame(slider_, 100, 50);
    frame(slider_, 100, 50);
    // The button covers x -20..20 here, so a press at 100 meets only the track.
    frame(slider_, 100, 50, true);
    frame(slider_, 150, 50, true);
    EXPECT_FALSE(slider_->isDragging());
    EXPECT_EQ(slider_->getValue(), 0);
}

TEST_F(GuiSliderTest, EmptyRangeIsReportedAndHeldAtItsMinimum) {
    auto flat = make<Gui::Slider>(kGuiSlider, "gt_flat_slider");
    ASSERT_TRUE(flat);
    // With both ends at 5 the share of the range would be 0 / 0, so value, button and picture must
    // be held at the low end without dividing.
    EXPECT_TRUE(platform_->logged("min_value 5 is not below max_value 5"));
    EXPECT_EQ(flat->getValue(), 5);
    flat->setValue(9);
    EXPECT_EQ(flat->getValue(), 5);
    EXPECT_EQ(flat->button()->getLocal().x, -100.0f);
    float x, y, w, h;
    flat->foreground()->image().textureRect(x, y, w, h);
    EXPECT_EQ(w, 0.0f);
    frame(flat, 0, 50);
    frame(flat, 0, 50);
    frame(flat, 0, 50, true);
    frame(flat, 80, 50, true);
    EXPECT_TRUE(flat->isDragging());
    EXPECT_EQ(flat->getValue(), 5);
    // The drag does start on an empty range; the place worked out from it must still be a number.
    EXPECT_FALSE(std::isnan(flat->button()->getLocal().x));
}

}  // namespace
}  // namespace zest
