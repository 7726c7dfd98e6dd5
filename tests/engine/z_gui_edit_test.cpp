#include "z_gui_edit.h"

#include <gtest/gtest.h>

#include "z_gui_factory.h"
#include "z_gui_fixture.h"
#include "z_input.h"

namespace zest {
namespace {

using testing_gui::GuiTest;

class GuiEditTest : public GuiTest {
protected:
    std::shared_ptr<Gui::Edit> make(const std::string& name) {
        return std::dynamic_pointer_cast<Gui::Edit>(createTypedGuiElement(kGuiEdit, name));
    }
    void type(const std::shared_ptr<Gui::Edit>& e, char16_t c) { frame(e, 0, 0, false, c); }
    // `keys` typed within one frame: each is a key press with that character
    // (0 for a press that types nothing, such as shift).
    void typeInOneFrame(const std::shared_ptr<Gui::Edit>& e, const std::u16string& keys) {
        for (char16_t c : keys) {
            platform::InputEvent ev;
            ev.type = platform::kEventKeyDown;
            ev.chr = c;
            platform_->events.push_back(ev);
        }
        frame(e, 0, 0);
    }
};

// A typist outpaces a slow frame: every character typed in one frame goes
// into the box, in the order typed, however many keys typed nothing between
// them; the frame's one key press stays the last one.
TEST_F(GuiEditTest, EveryCharacterTypedInOneFrameArrivesInOrder) {
    auto edit = make("gt_wide_edit");
    std::vector<char> asked;
    edit->setValidator([&](Gui::Edit* e, const std::string&, char c) {
        EXPECT_EQ(e->takingCharacter(), static_cast<unsigned char>(c));
        asked.push_back(c);
        return true;
    });
    typeInOneFrame(edit, std::u16string{u'A', u'B', 0, u' ', u'1', 0, u'+'});
    EXPECT_EQ(edit->getText(), "AB 1+");
    EXPECT_EQ(asked, (std::vector<char>{'A', 'B', ' ', '1', '+'}));
    EXPECT_EQ(typedChar(), u'+');
    EXPECT_EQ(edit->takingCharacter(), 0);

    // Backspace and Enter keep their place in the line.
    std::vector<std::string> entered;
    edit->setEnterCallback([&](Gui::Edit*, const std::string& text) { entered.push_back(text); });
    typeInOneFrame(edit, u"\b\bA\rB");
    EXPECT_EQ(entered, std::vector<std::string>{"AB A"});
    EXPECT_EQ(edit->getText(), "AB AB");
}

// A space is a letter of a name: the box takes it when the font draws it or
// advances over it, as fonts do that map the space to their blank glyph 0;
// not when the font does not map it or gives glyph 0 no width.
TEST_F(GuiEditTest, ASpaceIsTakenWhenTheFontDrawsItOrAdvancesOverIt) {
    struct Case {
        const char* font;
        const char* charMap;
        const char* widths;
        const char* text;
    };
    const Case cases[] = {
        {"gt_space_own", "[65] = 1, [32] = 2", "4, 10, 6", "A A"},
        {"gt_space_blank", "[65] = 1, [32] = 0", "4, 10, 6", "A A"},
        {"gt_space_none", "[65] = 1", "4, 10, 6", "AA"},
        {"gt_space_narrow", "[65] = 1, [32] = 0", "0, 10, 6", "AA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font);
        run(std::string("FONTS.") + c.font +
            " = { num_symbols = 3, fw = 16, fh = 20, dh = 4, image = 'gt_cells', w = { " +
            c.widths + " }, k = { 0, 0, 0 }, char_map = { " + c.charMap + " } }\n" + "NODES.text_" +
            c.font + " = { type = 4, node_data = { x = 0, y = 0, hscale = 1, " +
            "vscale = 1 }, font = '" + c.font + "', h_al = 1, v_al = 1, text = '' }\n" +
            "GUI.edit_" + c.font + " = { type = 5, node_data = { x = 100, y = 50, hscale = 1, " +
            "vscale = 1 }, width = 200, height = 30, background = { 'gt_visual', {} }, " +
            "cursor = 'gt_visual', text = { 'text_" + c.font + "', {} } }");
        auto edit = make(std::string("edit_") + c.font);
        ASSERT_TRUE(edit);
        typeInOneFrame(edit, u"A A");
        EXPECT_EQ(edit->getText(), c.text);
    }
}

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
        {u'A', "A"},    {u'Z', "A"},  // no glyph
        {u'\'', "A"},   {u'"', "A"},  // never taken
        {u' ', "A "},   {u'1', "A 1"},
        {u'+', "A 1+"}, {0xE9, "A 1+\xC3\xA9"},  // a letter beyond ASCII
        {8, "A 1+"},    {8, "A 1"},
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

}  // namespace
}  // namespace zest
