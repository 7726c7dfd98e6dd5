#include "z_fnt.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include "platform/system.h"
#include "support/fake_platform.h"
#include "z_image_node.h"
#include "z_lua.h"
#include "z_texture.h"

namespace zest {
namespace {

using testing_support::ScopedFakePlatform;

int countLines(const testing_support::FakePlatform& p, const std::string& text) {
    int n = 0;
    for (const std::string& l : p.logLines)
        if (l.find(text) != std::string::npos) ++n;
    return n;
}

// The registry keeps every font for the whole run, so each test names its
// own fonts.
class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        initTextures();
        run("IMAGES = { cells = { tex = 'null_texture', x = 0, y = 0, w = 16, h = 20, frames = 5,"
            " hot_spot = {0, 0} } }");
    }
    void TearDown() override { run("FONTS = {}"); }

    void run(const std::string& code) {
        ASSERT_EQ(luaL_dostring(Lua::State::instance().raw(), code.c_str()), 0) << code;
    }

    ScopedFakePlatform fake_;
};

TEST_F(FontTest, DescriptorIsReadIntoTheFont) {
    run("FONTS = { f_read = { num_symbols = 4, fw = 16.9, fh = 20, dh = -2.7, image = 'cells',"
        " w = {5, 10, 8, 12}, k = {1, 0, 2.5, 0},"
        " char_map = { [0] = 2, [32] = 0, [65] = 3, [0x3A9] = 1, [66] = 'x', [67] = {} } } }");
    FontPtr f = getFont("f_read", true);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->fw(), 16);
    EXPECT_EQ(f->fh(), 20);
    EXPECT_EQ(f->dh(), -2);  // truncated toward zero
    EXPECT_EQ(f->numSymbols(), 4);
    const int w[] = {5, 10, 8, 12}, k[] = {1, 0, 2, 0};
    for (int g = 0; g < 4; ++g) {
        EXPECT_EQ(f->w(g), w[g]) << g;
        EXPECT_EQ(f->k(g), k[g]) << g;
    }
    EXPECT_EQ(f->fallbackWidth(), 5);
    EXPECT_EQ(f->glyphIndex(0), 2);  // key 0 is allowed
    EXPECT_EQ(f->glyphIndex(u'A'), 3);
    EXPECT_EQ(f->glyphIndex(0x3A9), 1);
    EXPECT_EQ(f->glyphIndex(u' '), 0);
    EXPECT_EQ(f->glyphIndex(u'B'), 0);  // values that are not numbers are ignored
    EXPECT_EQ(f->glyphIndex(u'C'), 0);
    EXPECT_EQ(f->glyphIndex(u'Z'), 0);
    EXPECT_EQ(f->image().frameCount(), 5);
    EXPECT_FLOAT_EQ(f->image().height(), 20);
    EXPECT_TRUE(fake_->logLines.empty());
}

TEST_F(FontTest, GlyphZeroAndUFFFFMeanNoGlyph) {
    run("FONTS = { f_none = { num_symbols = 3, fh = 20, image = 'cells', w = {7, 9, 9}, k = {3, 0, "
        "0},"
        " char_map = { [65] = 0, [66] = 1, [65535] = 2, [65534] = 2 } } }");
    FontPtr f = getFont("f_none", true);
    EXPECT_EQ(f->glyphIndex(u'A'), 0);  // mapped to glyph 0 explicitly
    EXPECT_EQ(f->glyphIndex(u'B'), 1);
    EXPECT_EQ(f->glyphIndex(0xFFFE), 2);
    EXPECT_EQ(f->glyphIndex(0xFFFF), 0);  // never read from the map
    EXPECT_EQ(f->fallbackWidth(), 7);     // w[0], not w[0] - k[0]
}

TEST_F(FontTest, GlyphNodeIsAnImageNodeWithItsOwnCopyOfTheGlyph) {
    run("FONTS = { f_glyph = { num_symbols = 4, fh = 20, image = 'cells', w = {5, 5, 5, 5},"
        " char_map = { [65] = 3 } } }");
    FontPtr f = getFont("f_glyph", true);
    f->image().setHotSpot(2, 10);
    NodePtr node = f->createGlyphNode(u'A');
    auto* glyph = dynamic_cast<ImageNode*>(node.get());
    ASSERT_NE(glyph, nullptr);
    const platform::Quad shown = f->image().quad();

    // Later changes of the font's image leave the node alone.
    f->image().setHotSpot(0, 0);
    f->image().setFrame(1);
    EXPECT_EQ(glyph->image().frame(), 3);
    float hx = 0, hy = 0;
    glyph->image().hotSpot(hx, hy);
    EXPECT_FLOAT_EQ(hx, 2);
    EXPECT_FLOAT_EQ(hy, 10);

    node->setPosition(40, 50, true);
    node->updateTransform(false);
    fake_->quads.clear();
    node->render(false);
    ASSERT_EQ(fake_->quads.size(), 1u);
    const platform::Quad& q = fake_->quads[0];
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(q.v[i].tx, shown.v[i].tx) << i;
        EXPECT_FLOAT_EQ(q.v[i].ty, shown.v[i].ty) << i;
    }
    EXPECT_FLOAT_EQ(q.v[0].x, 38);
    EXPECT_FLOAT_EQ(q.v[0].y, 40);
}

TEST_F(FontTest, AFontLoadsOnceAndIsShared) {
    run("FONTS = { f_once = { num_symbols = 1, fh = 20, w = {4}, char_map = {} } }");
    FontPtr first = getFont("f_once", true);
    run("FONTS = { f_once = { num_symbols = 1, fh = 99, w = {4}, char_map = {} } }");
    FontPtr second = getFont("f_once", true);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(second->fh(), 20);  // not read again
    EXPECT_EQ(getFont("f_once", false).get(), first.get());
    EXPECT_EQ(loadFont("f_once").get(), first.get());
}

TEST_F(FontTest, MissingDescriptorLogsEveryRequestAndIsNotRegistered) {
    run("FONTS = {}");
    FontPtr a = getFont("f_missing", true);
    FontPtr b = getFont("f_missing", true);
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(
        countLines(*fake_, "| Error     | font descriptor [f_missing] not found. | at z_fnt:"), 2);
    // A usable font without glyphs and sizes.
    EXPECT_EQ(a->glyphIndex(u'A'), 0);
    EXPECT_EQ(a->fallbackWidth(), 0);
    EXPECT_EQ(a->fh(), 0);
    EXPECT_EQ(a->image().texture(), 0u);
    EXPECT_FLOAT_EQ(a->image().width(), 1);

    EXPECT_FALSE(getFont("f_missing", false));
    EXPECT_TRUE(fake_->logged("| Warning   | font [f_missing] not loaded.. | at z_fnt:"));

    // Once the descriptor exists the next request loads it.
    run("FONTS = { f_missing = { num_symbols = 1, fh = 12, w = {3} } }");
    EXPECT_EQ(getFont("f_missing", true)->fh(), 12);
}

TEST_F(FontTest, MissingKeysReadAsZero) {
    run("FONTS = { f_bare = { num_symbols = 2 } }");
    FontPtr f = getFont("f_bare", true);
    EXPECT_EQ(f->fh(), 0);
    EXPECT_EQ(f->dh(), 0);
    EXPECT_EQ(f->w(1), 0);
    EXPECT_EQ(f->k(1), 0);
    EXPECT_EQ(f->glyphIndex(u'a'), 0);
    EXPECT_EQ(f->image().texture(), 0u);  // no image name: the untextured pixel
    EXPECT_FLOAT_EQ(f->image().height(), 1);
    EXPECT_TRUE(fake_->logLines.empty());
}

// A FONTS that is not a table reads like a missing entry: logged, and the
// program goes on.
TEST_F(FontTest, FontsThatIsNotATableReadsAsMissing) {
    run("FONTS = 5");
    EXPECT_NO_THROW(getFont("f_raise", true));
    EXPECT_TRUE(fake_->logged("font descriptor [f_raise] not found"));
}

// More glyphs than the arrays hold are cut to 1500; map entries naming a
// glyph the font does not have are skipped. Both are logged once per font.
TEST_F(FontTest, OversizedTablesAreClampedAndBadMapEntriesSkipped) {
    run("local w, k = {}, {}\n"
        "for i = 1, 2000 do w[i] = i; k[i] = 1 end\n"
        "FONTS = { f_big = { num_symbols = 2000, fh = 10, w = w, k = k,"
        " char_map = { [65] = 1499, [66] = 1500, [67] = 1700, [68] = -1, [69] = 65535 } },"
        " f_small = { num_symbols = 3, fh = 10, w = {1, 2, 3},"
        " char_map = { [65] = 2, [66] = 3, [67] = -4 } } }");
    FontPtr big = getFont("f_big", true);
    EXPECT_EQ(big->numSymbols(), kMaxFontGlyphs);
    EXPECT_EQ(big->w(1499), 1500);
    EXPECT_EQ(big->w(1500), 0);  // outside the arrays
    EXPECT_EQ(big->glyphIndex(u'A'), 1499);
    EXPECT_EQ(big->glyphIndex(u'B'), 0);
    EXPECT_EQ(big->glyphIndex(u'C'), 0);
    EXPECT_EQ(big->glyphIndex(u'D'), 0);
    EXPECT_EQ(big->glyphIndex(u'E'), 0);  // "no glyph" said explicitly
    EXPECT_TRUE(fake_->logged("| Warning   | font [f_big] has 2000 glyphs, 1500 are used. |"));
    EXPECT_TRUE(
        fake_->logged("font [f_big]: 3 char_map entries name no glyph of the font and are skipped "
                      "(the first: code 66 -> 1500)"));

    FontPtr small = getFont("f_small", true);
    EXPECT_EQ(small->glyphIndex(u'A'), 2);
    EXPECT_EQ(small->glyphIndex(u'B'), 0);
    EXPECT_EQ(small->glyphIndex(u'C'), 0);
    EXPECT_TRUE(fake_->logged("font [f_small]: 2 char_map entries"));

    run("FONTS = { f_negative = { num_symbols = -3, fh = 10, w = {1, 2}, char_map = { [65] = 0 } } "
        "}");
    FontPtr negative = getFont("f_negative", true);
    EXPECT_EQ(negative->numSymbols(), 0);
    EXPECT_EQ(negative->fallbackWidth(), 0);
    EXPECT_TRUE(fake_->logged("font [f_negative] has -3 glyphs, 0 are used"));
}

// The engine script shipped with the game names the fonts the content tool
// draws at build time (paths relative to the data folder, as the game runs
// there).
TEST_F(FontTest, DemoFontsLoad) {
    const std::string previous = platform::currentDir();
    ASSERT_TRUE(platform::changeDir(TAVOLIA_SOURCE_DATA_DIR));
    ASSERT_EQ(Lua::State::instance().doFile("zest.lua"), 0);
    for (const char* name : {"plain20", "title40"}) {
        SCOPED_TRACE(name);
        FontPtr f = getFont(name, true);
        EXPECT_GT(f->numSymbols(), 190);
        EXPECT_GT(f->fh(), 10);
        EXPECT_EQ(f->image().frameCount(), f->numSymbols());
        EXPECT_GT(f->image().height(), f->fh());
        EXPECT_NE(f->image().texture(), 0u);
        // The space has a glyph of its own that advances as far as the
        // fallback glyph 0, which no character maps to.
        const int space = f->glyphIndex(u' ');
        EXPECT_GT(space, 0);
        EXPECT_GT(f->fallbackWidth(), 0);
        EXPECT_EQ(f->w(space) - f->k(space), f->fallbackWidth());
        EXPECT_TRUE(f->shows(u' '));
        EXPECT_FALSE(f->shows(u'\u4E2D'));
        for (char16_t c : {u'A', u'z', u'\u00E9', u'\u03A9'})
            EXPECT_NE(f->glyphIndex(c), 0) << int(c);
        EXPECT_EQ(f->glyphIndex(u'\u4E2D'), 0);
    }
    platform::changeDir(previous);
    EXPECT_TRUE(fake_->logLines.empty());
    freeAllTextures();
}

}  // namespace
}  // namespace zest
