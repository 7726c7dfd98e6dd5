/*
 * Checks the path from a string to placed glyphs: classifying white space, measuring a line,
 * wrapping by inserting line feeds, and laying out the result with alignment. The tests share one
 * small font defined in Lua, whose widths are chosen so that positions can be added up by hand.
 * Wrapping and layout are separate steps: layoutText breaks only at line feeds, so text meant to
 * be wrapped goes through wrapText first.
 */
#include "z_text_layout.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include "support/fake_platform.h"
#include "z_lua.h"
#include "z_texture.h"

namespace zest {
namespace {

using testing_support::ScopedFakePlatform;

// A font of known widths: the space (and every unmapped character) advances
// 4, A 10, B is drawn 2 to the left and advances 8 - 2 = 6, C 12, W 30.
// Lines are 20 high with a gap of 4; cells are 20 high, so the hot spot sits
// 10 below a cell's top.
class TextLayoutTest : public ::testing::Test {
protected:
    // The image entry comes first because the font names it. char_map turns a character code into
    // an index into w and k: 66 (B) is 2, so it has width 8 and kerning 2. Index 0 serves the
    // space and unmapped characters.
    void SetUp() override {
        initTextures();
        ASSERT_EQ(luaL_dostring(
                      Lua::State::instance().raw(),
                      "IMAGES = { lt_cells = { tex = 'null_texture', x = 0, y = 0, w = 16, h = 20,"
                      " frames = 5 } }\n"
                      "FONTS = { layout_test = { num_symbols = 5, fw = 16, fh = 20, dh = 4,"
                      " image = 'lt_cells', w = {4, 10, 8, 12, 30}, k = {0, 0, 2, 0, 0},"
                      " char_map = { [65] = 1, [66] = 2, [67] = 3, [87] = 4 } } }"),
                  0);
        font_ = getFont("layout_test", true);
        ASSERT_TRUE(font_);
    }

    const Font& font() const { return *font_; }

    ScopedFakePlatform fake_;
    FontPtr font_;
};

TEST_F(TextLayoutTest, WhiteSpaceClass) {
    for (char16_t c : {0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x20, 0x85, 0xA0, 0x1680, 0x2000, 0x2005,
                       0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000})
        EXPECT_TRUE(isTextSpace(c)) << std::hex << int(c);
    // Mostly close neighbours of the accepted ranges, such as 0x08 and 0x0E around 0x09..0x0D, and
    // 0x200B just after 0x200A. Characters of no width, like 0x200B and 0xFEFF, are not white
    // space.
    for (char16_t c :
         {0x00, 0x08, 0x0E, 0x1F, 0x21, 0x41, 0x7F, 0xAD, 0x200B, 0x2060, 0xFEFF, 0xFFFF})
        EXPECT_FALSE(isTextSpace(c)) << std::hex << int(c);
    EXPECT_EQ(trimLeadingSpaces(u" \t\n A B "), u"A B ");
    EXPECT_EQ(trimLeadingSpaces(u"   "), u"");
}

// Measuring runs from start to the next line feed or the end of the text. The skip flag drops
// leading spaces: two spaces and A measure 4+4+10 = 18 without it and 10 with it.
TEST_F(TextLayoutTest, MeasureLine) {
    struct Case {
        const char16_t* text;
        std::size_t start;
        bool skip;
        float width;
    };
    const Case cases[] = {
        {u"", 0, false, 0},       {u"AB C", 0, false, 10 + 6 + 4 + 12},
        {u"AB C", 3, false, 12},  {u"  A", 0, false, 18},
        {u"  A", 0, true, 10},    {u"A\nBB", 0, false, 10},  // ends at the line feed
        {u"A\nBB", 2, false, 12}, {u"AzA", 0, false, 24},    // an unmapped character advances w[0]
        {u"A", 5, false, 0},                                 // start past the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toNarrow(c.text));
        EXPECT_FLOAT_EQ(measureLine(font(), c.text, c.start, c.skip), c.width);
    }
}

// CC is 24 wide, so two of them with a space take 24+4+24 = 52: they fit a limit of exactly 52 and
// break at 40. A, tab, A takes 24 and breaks at 20. The white space at a break stays on the upper
// line.
TEST_F(TextLayoutTest, WordWrap) {
    struct Case {
        const char* what;
        float maxWidth;
        const char16_t* text;
        const char16_t* wrapped;
    };
    const Case cases[] = {
        {"empty", 40, u"", u""},
        {"fits", 52, u"CC CC", u"CC CC"},
        {"two words too wide: the space stays on line one", 40, u"CC CC", u"CC \nCC"},
        {"a lone word too wide gets an empty first line", 40, u"WWW", u"\nWWW"},
        {"a first word too wide stays on line one", 40, u"WW A A", u"WW \nA A"},
        {"a word too wide in the middle stands alone", 40, u"A WW A", u"A \nWW \nA"},
        {"a line feed always breaks", 100, u"A\nB", u"A\nB"},
        {"a lone line feed", 100, u"\n", u"\n"},
        {"a line feed after a full line", 40, u"CC CC\nA", u"CC \nCC\nA"},
        {"leading white space is dropped, the first line's too", 100, u"  A", u"A"},
        {"white space after a line feed is dropped", 100, u"A\n  B", u"A\nB"},
        {"inner runs of spaces stay", 100, u"A  B", u"A  B"},
        {"tabs are white space", 20, u"A\tA", u"A\t\nA"},
        {"a no-break space breaks as well", 20, u"A\u00A0A", u"A\u00A0\nA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Narrow strings are compared so that a failure prints readable text.
        EXPECT_EQ(toNarrow(wrapText(font(), c.text, c.maxWidth)), toNarrow(c.wrapped));
    }
}

struct Expected {
    char16_t ch;
    float x, y;
};

// The sizes are compared first, so the loop never indexes past the laid-out glyphs.
void expectGlyphs(const TextLayout& l, std::initializer_list<Expected> expected) {
    ASSERT_EQ(l.glyphs.size(), expected.size());
    std::size_t i = 0;
    for (const Expected& e : expected) {
        SCOPED_TRACE(i);
        EXPECT_EQ(l.glyphs[i].ch, e.ch);
        EXPECT_FLOAT_EQ(l.glyphs[i].x, e.x);
        EXPECT_FLOAT_EQ(l.glyphs[i].y, e.y);
        ++i;
    }
}

TEST_F(TextLayoutTest, EmptyTextIsOneLineOfNoWidth) {
    TextLayout l = layoutText(font(), u"", 0, 0);
    EXPECT_TRUE(l.glyphs.empty());
    EXPECT_EQ(l.lineCount, 1);
    EXPECT_FLOAT_EQ(l.width, 0);
    // One line counts its own 20 only; the gap of 4 is added between lines.
    EXPECT_FLOAT_EQ(l.height, 20);
}

// The pen goes 0, 10, 16, 22, 34. The first B is drawn at 10-2 = 8 and the second at 16-2 = 14,
// while C has no kerning and stands at the pen, 22.
TEST_F(TextLayoutTest, LeftTopLayoutWithKerning) {
    TextLayout l = layoutText(font(), u"ABBC", 0, 0);
    // B is drawn 2 left of the pen; each B still moves the pen by 6.
    expectGlyphs(l, {{u'A', 0, 0}, {u'B', 8, 0}, {u'B', 14, 0}, {u'C', 22, 0}});
    EXPECT_FLOAT_EQ(l.width, 10 + 6 + 6 + 12);
    EXPECT_FLOAT_EQ(l.height, 20);
    EXPECT_EQ(l.lineCount, 1);
    // The hot spot is counted from the cell's corner, and its x is the full width from w: 8 for B,
    // not the 6 it advances.
    const float hot[][2] = {{10, 10}, {8, 10}, {8, 10}, {12, 10}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(l.glyphs[i].hotX, hot[i][0]);
        EXPECT_FLOAT_EQ(l.glyphs[i].hotY, hot[i][1]);
        EXPECT_FLOAT_EQ(l.glyphs[i].z, 0.001f * i);
        EXPECT_EQ(l.glyphs[i].index, std::size_t(i));
    }
}

TEST_F(TextLayoutTest, EachLineIsAlignedOnItsOwnWidth) {
    // Line widths 16 and 12; block height 20 + 4 + 20.
    struct Case {
        int hAl, vAl;
        float ax, bx, cx;  // x of A, B and C
        float y0, y1;      // top of line 0 and line 1
    };
    // Centring starts AB at -16/2 = -8 and C at -12/2 = -6; right alignment starts them at -16 and
    // -12. Vertically the whole block of 44 moves, by -22 or -44.
    const Case cases[] = {
        {0, 0, 0, 8, 0, 0, 24},      {1, 0, -8, 0, -6, 0, 24},
        {2, 0, -16, -8, -12, 0, 24}, {0, 1, 0, 8, 0, -22, 2},
        {0, 2, 0, 8, 0, -44, -20},   {3, 0, 0, 0, 0, 0, 24},  // no such alignment: x is 0
        {0, -1, 0, 8, 0, 0, 0},                               // and y is 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "h_al " << c.hAl << " v_al " << c.vAl);
        TextLayout l = layoutText(font(), u"AB\nC", c.hAl, c.vAl);
        expectGlyphs(l, {{u'A', c.ax, c.y0}, {u'B', c.bx, c.y0}, {u'C', c.cx, c.y1}});
        EXPECT_EQ(l.lineCount, 2);
        EXPECT_FLOAT_EQ(l.width, 16);
        EXPECT_FLOAT_EQ(l.height, 44);
    }
}

// The pen passes A (10), space, z and space (4 each), so the second A stands at 22 and the line
// ends at 32.
TEST_F(TextLayoutTest, CharactersWithoutAGlyphOnlyAdvance) {
    TextLayout l = layoutText(font(), u"A z A", 0, 0);
    expectGlyphs(l, {{u'A', 0, 0}, {u'A', 22, 0}});
    EXPECT_FLOAT_EQ(l.width, 32);
    EXPECT_FLOAT_EQ(l.glyphs[1].z, 0.001f);  // depth steps only with drawn glyphs
}

TEST_F(TextLayoutTest, WithoutWrapLeadingSpacesCount) {
    TextLayout l = layoutText(font(), u"  A", 2, 0);
    // Right alignment starts the line at -18, and the two spaces move A on by 8, to -10.
    expectGlyphs(l, {{u'A', 8 - 18, 0}});
    EXPECT_FLOAT_EQ(l.width, 18);
}

TEST_F(TextLayoutTest, WrappedTextLaysOutLineByLine) {
    TextLayout l = layoutText(font(), wrapText(font(), u"CC CC A", 40), 0, 2);
    // "CC \nCC A": line one ends with its space.
    EXPECT_EQ(l.lineCount, 2);
    // The second line is the wider one, 38 against 28 for the first with its trailing space. Its A
    // stands at 24+4 = 28.
    EXPECT_FLOAT_EQ(l.width, 12 + 12 + 4 + 10);
    expectGlyphs(
        l, {{u'C', 0, -44}, {u'C', 12, -44}, {u'C', 0, -20}, {u'C', 12, -20}, {u'A', 28, -20}});
}

}  // namespace
}  // namespace zest
