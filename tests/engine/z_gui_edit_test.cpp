#include "z_gui_edit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "z_gui_factory.h"
#include "z_gui_fixture.h"

namespace zest {
namespace {

using testing_gui::GuiTest;

class GuiEditTest : public GuiTest {
protected:
    std::shared_ptr<Gui::Edit> make(const std::string& name) {
        return std::dynamic_pointer_cast<Gui::Edit>(createTypedGuiElement(kGuiEdit, name));
    }
    void type(const std::shared_ptr<Gui::Edit>& e, char16_t c) { frame(e, 0, 0, false, c); }
};

TEST_F(GuiEditTest, PartsAndCaretFollowTheText) {
    auto edit = make("gt_edit");
    ASSERT_TRUE(edit);
    ASSERT_EQ(edit->getChildCount(), 3);
    EXPECT_EQ(edit->getChild(0), edit->background());
    EXPECT_EQ(edit->getChild(1), edit->textNode());
    EXPECT_EQ(edit->getChild(2), edit->cursor());
    EXPECT_FLOAT_EQ(edit->background()->getZ(), -0.1f);
    EXPECT_FLOAT_EQ(edit->cursor()->getZ(), 0.1f);
    EXPECT_EQ(edit->getText(), "") << "the descriptor's text is replaced by the empty text";
    EXPECT_EQ(edit->getMaxWidth(), 25.0f);

    type(edit, u'A');
    EXPECT_EQ(edit->getText(), "A");
    // The text node sits at (10, 5) and is centred: the caret goes to its right end.
    EXPECT_EQ(edit->cursor()->getLocal().x, 10 + edit->textNode()->getWidth() / 2);
    EXPECT_EQ(edit->cursor()->getLocal().y, 5.0f);
    EXPECT_GT(edit->textNode()->getWidth(), 0.0f);
}

TEST_F(GuiEditTest, TypingKeepsDrawableLettersDigitsSpacesAndPunctuation) {
    auto edit = make("gt_wide_edit");
    struct Case {
        char16_t typed;
        const char* text;
    };
    const Case cases[] = {
        {u'A', "A"},        {u'Z', "A"},   // no glyph
        {u'\'', "A"},       {u'"', "A"},   // never taken
        {u' ', "A "},       {u'1', "A 1"},  {u'+', "A 1+"},
        {0xE9, "A 1+\xC3\xA9"},            // a letter beyond ASCII
        {8, "A 1+"},        {8, "A 1"},
    };
    for (const Case& c : cases) {
        type(edit, c.typed);
        EXPECT_EQ(edit->getText(), c.text) << static_cast<int>(c.typed);
    }
}

TEST_F(GuiEditTest, BackspaceOnEmptyAndEnterLeaveTheText) {
    auto edit = make("gt_wide_edit");
    std::vector<std::string> entered;
    edit->setEnterCallback([&](Gui::Edit* e, const std::string& text) {
        EXPECT_EQ(e, edit.get());
        entered.push_back(text);
    });
    type(edit, 8);
    EXPECT_EQ(edit->getText(), "");
    type(edit, u'B');
    type(edit, 13);
    EXPECT_EQ(entered, std::vector<std::string>{"B"});
    EXPECT_EQ(edit->getText(), "B");
    // No character this frame: nothing at all.
    frame(edit, 0, 0);
    EXPECT_EQ(entered.size(), 1u);
}

TEST_F(GuiEditTest, ValidatorIsAskedFirstAndCanBlockAnything) {
    auto edit = make("gt_wide_edit");
    edit->setText("AB");
    std::vector<std::pair<std::string, char>> asked;
    bool entered = false;
    edit->setEnterCallback([&](Gui::Edit*, const std::string&) { entered = true; });
    edit->setValidator([&](Gui::Edit* e, const std::string& text, char c) {
        EXPECT_EQ(e, edit.get());
        asked.emplace_back(text, c);
        return c != 'A' && c != 8 && c != 13;
    });
    // A refused character skips the refresh: the caret stays where it was put.
    edit->cursor()->setPosition(-1, -1);
    for (char16_t c : {u'A', char16_t(8), char16_t(13)}) type(edit, c);
    EXPECT_EQ(edit->getText(), "AB");
    EXPECT_FALSE(entered);
    EXPECT_EQ(edit->cursor()->getLocal().x, -1.0f);
    type(edit, u'B');
    EXPECT_EQ(edit->getText(), "ABB");
    EXPECT_NE(edit->cursor()->getLocal().x, -1.0f);
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0], std::make_pair(std::string("AB"), 'A'));
    EXPECT_EQ(asked[1].second, 8);
    EXPECT_EQ(asked[3], std::make_pair(std::string("AB"), 'B'));
}

TEST_F(GuiEditTest, CharacterWithoutGlyphStillRefreshes) {
    auto edit = make("gt_wide_edit");
    edit->cursor()->setPosition(-1, -1);
    type(edit, u'Z');
    EXPECT_EQ(edit->getText(), "");
    EXPECT_EQ(edit->cursor()->getLocal().x, 0.0f);
}

TEST_F(GuiEditTest, WidthLimitDropsTheCharacterThatMakesTheTextTooWide) {
    auto edit = make("gt_edit");  // 25 pixels; A and B are 10 wide
    for (char16_t c : {u'A', u'B', u'A', u'B'}) type(edit, c);
    EXPECT_EQ(edit->getText(), "AB");
    type(edit, u'1');  // 6 more is 26
    EXPECT_EQ(edit->getText(), "AB");

    // A text set too wide loses its last unit at the next drawable
    // character, even a refused one, but not at one without a glyph.
    edit->setText("ABAB");
    type(edit, u'Z');
    EXPECT_EQ(edit->getText(), "ABAB");
    type(edit, u'"');
    EXPECT_EQ(edit->getText(), "ABA");
    type(edit, u'"');
    EXPECT_EQ(edit->getText(), "AB");
    type(edit, u'"');
    EXPECT_EQ(edit->getText(), "AB");
}

class GuiSliderTest : public GuiTest {
protected:
    GuiSliderTest() {
        slider_ = std::dynamic_pointer_cast<Gui::Slider>(createTypedGuiElement(kGuiSlider, "gt_slider"));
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
    EXPECT_EQ(slider_->button()->getLocal().x, -100.0f);
    EXPECT_EQ(shown(), 0.0f);
}

TEST_F(GuiSliderTest, SetValueClampsMovesTheButtonAndReports) {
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
    frame(slider_, 0, 50, true);
    EXPECT_TRUE(slider_->isDragging());
    struct Step {
        float x, y;
        int value;
    };
    const Step steps[] = {
        {50, 50, 25}, {100, 50, 50}, {100, 50, 50}, {-300, 50, 0}, {500, 400, 100}, {149, 0, 75},
    };
    for (const Step& s : steps) {
        frame(slider_, s.x, s.y, true);
        EXPECT_EQ(slider_->getValue(), s.value) << s.x;
    }
    // Every drag step reports, also when the value stayed.
    EXPECT_EQ(changes_, (std::vector<int>{0, 25, 50, 50, 0, 100, 75}));
    EXPECT_EQ(slider_->button()->getWorld().x, 150.0f);

    frame(slider_, 149, 0, false);
    EXPECT_FALSE(slider_->isDragging());
    frame(slider_, 30, 50, false);
    EXPECT_EQ(slider_->getValue(), 75);
}

TEST_F(GuiSliderTest, PressOffTheButtonDoesNotDrag) {
    frame(slider_, 100, 50);
    frame(slider_, 100, 50);
    frame(slider_, 100, 50, true);
    frame(slider_, 150, 50, true);
    EXPECT_FALSE(slider_->isDragging());
    EXPECT_EQ(slider_->getValue(), 0);
}

TEST_F(GuiSliderTest, EmptyRangeIsReportedAndHeldAtItsMinimum) {
    auto flat = std::dynamic_pointer_cast<Gui::Slider>(createTypedGuiElement(kGuiSlider, "gt_flat_slider"));
    ASSERT_TRUE(flat);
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
    EXPECT_FALSE(std::isnan(flat->button()->getLocal().x));
}

}  // namespace
}  // namespace zest
