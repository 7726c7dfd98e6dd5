/*
 * Checks text nodes and the algorithms that animate their letters. A node reads its descriptor,
 * wraps the text and builds one letter node for each drawn glyph; the letter holds the layout
 * position, while its single child takes the offset or scale an algorithm writes. Algorithms keep
 * their own running time, advanced by each apply call, and derive a letter's state from that time
 * and its index. Font and image entries must exist in Lua before a node loads. The closing test
 * renders wrapped text on a headless platform and checks where its pixels fall.
 */
#include "z_text_node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <lua.hpp>
#include <memory>

#include "platform/system.h"
#include "support/fake_platform.h"
#include "z_core.h"
#include "z_lua.h"
#include "z_node_factory.h"
#include "z_text_algorithm.h"
#include "z_texture.h"

namespace zest {
namespace {

using testing_support::ScopedFakePlatform;

// The font of the layout tests: the space (and every unmapped character)
// advances 4, A 10, B is drawn 2 left and advances 6, C 12, W 30; lines 20
// high, 4 apart; cells 16 x 20, so a glyph's hot spot is 10 below its top.
const char* const kFontScript =
    "IMAGES = { tn_cells = { tex = 'null_texture', x = 0, y = 0, w = 16, h = 20, frames = 5 } }\n"
    "FONTS = { text_node_test = { num_symbols = 5, fw = 16, fh = 20, dh = 4, image = 'tn_cells',"
    " w = {4, 10, 8, 12, 30}, k = {0, 0, 2, 0, 0},"
    " char_map = { [65] = 1, [66] = 2, [67] = 3, [87] = 4 } } }\n";

class TextNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        initTextures();
        // Runs before each test of the fixture. Names already registered keep their first creator,
        // so repeating it replaces nothing.
        registerBuiltinTextAlgorithms();
        run(kFontScript);
    }

    void run(const std::string& code) {
        ASSERT_EQ(luaL_dostring(Lua::State::instance().raw(), code.c_str()), 0) << code;
    }

    // A text node loaded from the descriptor body `keys` (font given).
    std::shared_ptr<TextNode> load(const std::string& keys) {
        // With empty keys the table ends in a comma, which Lua accepts. DESC is overwritten by
        // each call, so the node has to be loaded before the next one.
        run("DESC = { font = 'text_node_test', " + keys + " }");
        auto node = std::make_shared<TextNode>();
        node->loadSpecific(Lua::State::instance().global("DESC"));
        return node;
    }

    // Reads the letter's child, where the algorithms write; the letter's own data stays at its
    // layout place. The index is not checked, so it must be below the letter count.
    static NodeData glyphData(const TextNode& node, int i) {
        return node.getLetters()[static_cast<std::size_t>(i)]->getChild(0)->getLocal();
    }

    ScopedFakePlatform fake_;
};

TEST_F(TextNodeTest, DescriptorKeysAndLayout) {
    auto node = load(
        "h_al = 1, v_al = 2, max_width = 40, vivid_letters = 1, text = 'CC CC A',"
        " algorithm = { name = 'wave', amplitude = 3, frequency = 2, velocity = 1 }");
    ASSERT_TRUE(node->getFont());
    EXPECT_EQ(node->getWideText(), u"CC \nCC A");
    EXPECT_EQ(node->getLineCount(), 2);
    EXPECT_FLOAT_EQ(node->getWidth(), 38);
    EXPECT_FLOAT_EQ(node->getHeight(), 44);
    ASSERT_EQ(node->getLetterCount(), 5);
    ASSERT_TRUE(node->getAlgorithm());
    EXPECT_EQ(node->getAlgorithm()->describe(),
              "{ name = \"wave\", amplitude = 3, frequency = 2, velocity = 1 }");

    // Each letter stands at its glyph's hot spot: the cell's top-left corner
    // plus (w, 10). Line one is 28 wide, line two 38; the block ends at y 0.
    const float expected[][2] = {{-14 + 12, -44 + 10},
                                 {-2 + 12, -44 + 10},
                                 {-19 + 12, -20 + 10},
                                 {-7 + 12, -20 + 10},
                                 {9 + 10, -20 + 10}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const NodePtr& letter = node->getLetters()[static_cast<std::size_t>(i)];
        EXPECT_FLOAT_EQ(letter->getLocal().x, expected[i][0]);
        EXPECT_FLOAT_EQ(letter->getLocal().y, expected[i][1]);
        EXPECT_FLOAT_EQ(letter->getLocal().z, 0.001f * i);
        EXPECT_EQ(letter->getParent(), node.get());
        ASSERT_EQ(letter->getChildCount(), 1);
        EXPECT_TRUE(letter->getChild(0)->isPixelSnapped());
        EXPECT_EQ(node->getChildCount(), 0);  // letters are not children
    }
}

TEST_F(TextNodeTest, EmptyTextIsOneLineOfFontHeight) {
    // No text key at all is treated as empty text, which still takes one line of 20.
    auto node = load("");
    EXPECT_EQ(node->getLetterCount(), 0);
    EXPECT_EQ(node->getLineCount(), 1);
    EXPECT_FLOAT_EQ(node->getWidth(), 0);
    EXPECT_FLOAT_EQ(node->getHeight(), 20);
}

// Without a font there is nothing to measure by, so sizes stay 0 instead of the one line of font
// height that empty text gets. setText must still keep the text.
TEST_F(TextNodeTest, WithoutAFontTheTextIsOnlyStored) {
    TextNode node;
    node.setText("A B");
    EXPECT_EQ(node.getWideText(), u"A B");
    EXPECT_EQ(node.getLetterCount(), 0);
    EXPECT_FLOAT_EQ(node.getWidth(), 0);
    EXPECT_FLOAT_EQ(node.getHeight(), 0);
    EXPECT_FLOAT_EQ(node.measureLine(u"AAA", 0, false), 0);
}

TEST_F(TextNodeTest, UnknownFontLaysOutWithoutLetters) {
    run("DESC = { font = 'no_such_font', text = 'AB' }");
    TextNode node;
    node.loadSpecific(Lua::State::instance().global("DESC"));
    EXPECT_TRUE(fake_->logged("font descriptor [no_such_font] not found"));
    // An unknown name still gives a font object, unlike a node that was never given one; it has no
    // glyphs and no height.
    ASSERT_TRUE(node.getFont());
    EXPECT_EQ(node.getLetterCount(), 0);
    EXPECT_FLOAT_EQ(node.getHeight(), 0);
}

TEST_F(TextNodeTest, CharactersWithoutGlyphsAreNotLetters) {
    // Lua's decimal escapes 195 and 169 are the two UTF-8 bytes of one character. They must count
    // as a single unmapped advance of 4; taken as two characters they would make the width 36, not
    // 32.
    auto node = load("text = 'A z\\195\\169A'");  // "A zéA": space, z and é have no glyph
    EXPECT_EQ(node->getWideText(), u"A z\u00E9A");
    EXPECT_EQ(node->getLetterCount(), 2);
    EXPECT_FLOAT_EQ(node->getWidth(), 10 + 4 + 4 + 4 + 10);
    EXPECT_FLOAT_EQ(node->getLetters()[1]->getLocal().x, 22 + 10);
}

// A max_width of 0 means no wrapping, and it is wrapping that trims leading spaces. So the first
// text measures 4+4+10 = 18 and the second only 10.
TEST_F(TextNodeTest, MaxWidthZeroKeepsLeadingSpaces) {
    auto node = load("text = '  A'");
    EXPECT_EQ(node->getWideText(), u"  A");
    EXPECT_FLOAT_EQ(node->getWidth(), 18);
    auto wrapped = load("text = '  A', max_width = 100");
    EXPECT_EQ(wrapped->getWideText(), u"A");
    EXPECT_FLOAT_EQ(wrapped->getWidth(), 10);
}

TEST_F(TextNodeTest, SetTextRebuildsTheLetters) {
    auto node = load("text = 'AA'");
    // Holding a reference keeps the old letter alive through the rebuild. Its parent link is a
    // plain pointer, so it has to be cleared when the node lets the letter go.
    NodePtr old = node->getLetters()[0];
    node->setText("CCC");
    EXPECT_EQ(node->getLetterCount(), 3);
    EXPECT_EQ(old->getParent(), nullptr);  // released letters lose their link
    EXPECT_FLOAT_EQ(node->getWidth(), 36);
    // Measures the string passed in, not the node's own text: the spaces are skipped, leaving 10+6
    // = 16.
    EXPECT_FLOAT_EQ(node->measureLine(u"  AB", 0, true), 16);
}

TEST_F(TextNodeTest, SetLetterNodeDataIgnoresIndicesOutOfRange) {
    auto node = load("text = 'AB'");
    NodeData d;
    d.x = 7;
    d.hscale = 2;
    // For two letters, -1 and 2 are the nearest indices outside the range 0..1. Both calls must
    // leave the letters as they are.
    for (int bad : {-1, 2}) node->setLetterNodeData(bad, d);
    for (int i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(glyphData(*node, i).x, 0);
    node->setLetterNodeData(1, d);
    EXPECT_FLOAT_EQ(glyphData(*node, 1).x, 7);
    EXPECT_FLOAT_EQ(glyphData(*node, 1).hscale, 2);
    EXPECT_FLOAT_EQ(glyphData(*node, 0).x, 0);
}

// An unknown name, a value that is not a table and a missing key alike give a null algorithm, and
// none of them logs anything.
TEST_F(TextNodeTest, UnknownOrMissingAlgorithmGivesNone) {
    EXPECT_FALSE(load("text = 'A', algorithm = { name = 'spin' }")->getAlgorithm());
    EXPECT_FALSE(load("text = 'A', algorithm = 'wave'")->getAlgorithm());
    EXPECT_FALSE(load("text = 'A'")->getAlgorithm());
    EXPECT_TRUE(fake_->logLines.empty());
}

// The shipped demo texts: each loads with its font, has letters and, all
// but the paragraph, an algorithm.
TEST_F(TextNodeTest, DemoTextsLoad) {
    const std::string previous = platform::currentDir();
    // The script and the files it names use paths relative to the data folder, so the old folder
    // is restored only after the texts are loaded and drawn.
    ASSERT_TRUE(platform::changeDir(TAVOLIA_SOURCE_DATA_DIR));
    ASSERT_EQ(Lua::State::instance().doFile("zest.lua"), 0);
    for (const char* name : {"nt_demo_paragraph", "nt_demo_move", "nt_demo_zoom", "nt_demo_wave",
                             "nt_demo_move_out"}) {
        SCOPED_TRACE(name);
        auto node = std::dynamic_pointer_cast<TextNode>(createNode(name));
        ASSERT_TRUE(node);
        EXPECT_GT(node->getLetterCount(), 5);
        // Compares two truth values, so it fails both when the paragraph has an algorithm and when
        // another text lacks one.
        EXPECT_EQ(node->getAlgorithm() == nullptr, std::string(name) == "nt_demo_paragraph");
        drawNode(node);
    }
    auto paragraph = std::dynamic_pointer_cast<TextNode>(createNode("nt_demo_paragraph"));
    EXPECT_GE(paragraph->getLineCount(), 4);
    // Wrapping ignores the space that ends a line but the line's width includes it, so a line may
    // pass the limit of 420 by one space.
    EXPECT_LE(paragraph->getWidth(), 420 + paragraph->getFont()->fallbackWidth());
    // Finding two Greek letters shows that UTF-8 text in the script arrives decoded.
    EXPECT_NE(paragraph->getWideText().find(u"\u03A9\u039C"), WideString::npos);
    EXPECT_FLOAT_EQ(paragraph->getLocal().x, 512);
    platform::changeDir(previous);
    EXPECT_FALSE(fake_->logged("Error"));
    EXPECT_FALSE(fake_->logged("Warning"));
    // The fixture has no TearDown, so the textures this test loaded are freed here.
    freeAllTextures();
}

// ---- algorithms --------------------------------------------------------------

TEST_F(TextNodeTest, RegistryKeepsTheFirstCreator) {
    // Registering a taken name returns false and changes nothing: the algorithm created below is
    // still a wave, although this creator would make a move.
    EXPECT_FALSE(
        registerTextAlgorithm("wave", [] { return std::make_shared<MoveTextAlgorithm>(); }));
    run("T = { name = 'wave', amplitude = 1 }");
    TextAlgorithmPtr a = createTextAlgorithm(Lua::State::instance().global("T"));
    ASSERT_TRUE(a);
    EXPECT_TRUE(std::dynamic_pointer_cast<WaveTextAlgorithm>(a));
    EXPECT_TRUE(registerTextAlgorithm("tn_test_only",
                                      [] { return std::make_shared<ZoomTextAlgorithm>(); }));
}

// A fraction in mode is cut, not rounded: 2.9 reads as 2. Text where a number belongs, as in
// velocity = 'fast', and a missing delay both read as 0. describe writes the keys in an order
// fixed by the type, whatever the script's order.
TEST_F(TextNodeTest, DescribeAndMissingParameters) {
    run("M = { name = 'move', dx = 1.5, dy = -300, mode = 2.9, delay = 0.2, velocity = 200 }\n"
        "Z = { name = 'zoom', scale = 3, velocity = 'fast' }\n"
        "W = { name = 'wave', amplitude = 10, frequency = 5, velocity = 200 }");
    Lua::State& lua = Lua::State::instance();
    EXPECT_EQ(createTextAlgorithm(lua.global("M"))->describe(),
              "{ name = \"move\", dx = 1.5, dy = -300, mode = 2, delay = 0.2, velocity = 200 }");
    EXPECT_EQ(createTextAlgorithm(lua.global("Z"))->describe(),
              "{ name = \"zoom\", scale = 3, velocity = 0, delay = 0 }");
    EXPECT_EQ(createTextAlgorithm(lua.global("W"))->describe(),
              "{ name = \"wave\", amplitude = 10, frequency = 5, velocity = 200 }");
}

// Letter offsets of a four-letter text at given times, each from a fresh
// algorithm run in one step.
struct Timed {
    float time;
    int letter;
    float value;
};

// The way of 300 at speed 200 takes 1.5 s, and letter i sets off after i*0.2 s. Letter 0 is half
// way, at -150, after 0.75 s. Letter 3 waits at -300 until 0.6, is half way at 1.35 and arrives at
// 2.1. Past its end a letter stays at 0.
TEST_F(TextNodeTest, MoveFliesLettersInOneAfterTheOther) {
    auto node = load("text = 'AAAA'");
    const Timed cases[] = {
        {0, 0, -300},    {1.5f, 0, 0},     {0.75f, 0, -150}, {5, 0, 0},
        {0.6f, 3, -300}, {1.35f, 3, -150}, {2.1f, 3, 0},     {0, 3, -300},
    };
    for (const Timed& c : cases) {
        SCOPED_TRACE(::testing::Message() << "t " << c.time << " letter " << c.letter);
        MoveTextAlgorithm move;
        move.dy = -300;
        move.delay = 0.2f;
        move.velocity = 200;
        move.apply(*node, c.time);
        EXPECT_NEAR(glyphData(*node, c.letter).y, c.value, 1e-3);
        EXPECT_FLOAT_EQ(glyphData(*node, c.letter).x, 0);
        EXPECT_FLOAT_EQ(glyphData(*node, c.letter).hscale, 1);
    }
}

// Mode 1 runs the same way outwards: a letter waits in place, leaves at its delay and stays at
// -300 once there.
TEST_F(TextNodeTest, MoveInAnotherModeLeavesThePlace) {
    auto node = load("text = 'AAAA'");
    const Timed cases[] = {
        {0, 0, 0}, {0.75f, 0, -150}, {1.5f, 0, -300}, {9, 0, -300}, {0.6f, 3, 0}};
    for (const Timed& c : cases) {
        SCOPED_TRACE(::testing::Message() << "t " << c.time << " letter " << c.letter);
        MoveTextAlgorithm move;
        move.dy = -300;
        move.mode = 1;
        move.delay = 0.2f;
        move.velocity = 200;
        move.apply(*node, c.time);
        EXPECT_NEAR(glyphData(*node, c.letter).y, c.value, 1e-3);
    }
}

TEST_F(TextNodeTest, MoveOfNoLengthKeepsLettersInPlace) {
    // With dx and dy both 0 the distance is 0, and dividing by it would give NaN. NaN equals
    // nothing, so the comparisons with 0 would catch it.
    auto node = load("text = 'AA'");
    for (int mode : {0, 1})
        for (float t : {0.0f, 0.5f}) {
            MoveTextAlgorithm move;
            move.mode = mode;
            move.velocity = 100;
            move.apply(*node, t);
            for (int i = 0; i < 2; ++i) {
                EXPECT_EQ(glyphData(*node, i).x, 0) << mode << " " << t;
                EXPECT_EQ(glyphData(*node, i).y, 0) << mode << " " << t;
            }
        }
    // Velocity 0: every letter stays at its start for ever.
    MoveTextAlgorithm still;
    still.dx = 50;
    still.apply(*node, 100);
    EXPECT_FLOAT_EQ(glyphData(*node, 1).x, 50);
}

// At velocity 1 a letter's scale is 1 + (3-1)*sin(t - i*0.5) for half a period, then 1 again. It
// peaks at 3 when t is pi/2, or pi/2 + 0.5 for letter 1. Just after pi it must be 1 and not dip
// below, as a sine left running would.
TEST_F(TextNodeTest, ZoomSwellsEachLetterOnce) {
    auto node = load("text = 'AA'");
    const float halfPi = 1.5707964f, pi = 3.1415927f;
    const Timed cases[] = {
        {0, 0, 1},
        {halfPi, 0, 3},
        {pi + 0.01f, 0, 1},
        {halfPi + 0.5f, 1, 3},
        {0.5f, 1, 1},
        {halfPi, 1, std::sin(halfPi - 0.5f) * 2 + 1},
        {1, 0, std::sin(1.0f) * 2 + 1},
    };
    for (const Timed& c : cases) {
        SCOPED_TRACE(::testing::Message() << "t " << c.time << " letter " << c.letter);
        ZoomTextAlgorithm zoom;
        zoom.scale = 3;
        zoom.delay = 0.5f;
        zoom.velocity = 1;
        zoom.apply(*node, c.time);
        EXPECT_NEAR(glyphData(*node, c.letter).hscale, c.value, 1e-4);
        EXPECT_NEAR(glyphData(*node, c.letter).vscale, c.value, 1e-4);
        EXPECT_FLOAT_EQ(glyphData(*node, c.letter).y, 0);
    }
}

TEST_F(TextNodeTest, WaveStaysWithinItsAmplitude) {
    auto node = load("text = 'AAAAAAAA'");
    WaveTextAlgorithm wave;
    wave.amplitude = 10;
    wave.frequency = 5;
    wave.velocity = 200;
    wave.apply(*node, 0);
    EXPECT_FLOAT_EQ(glyphData(*node, 0).y, 0);
    // Here velocity is the phase step between neighbouring letters: letter 1 at time 0 has the
    // angle (1*200 + 0)*5 = 1000.
    EXPECT_NEAR(glyphData(*node, 1).y, std::sin(1000.0f) * 10, 1e-3);
    for (int step = 0; step < 50; ++step) {
        wave.apply(*node, 0.037f);
        for (int i = 0; i < 8; ++i) {
            const float y = glyphData(*node, i).y;
            EXPECT_LE(std::fabs(y), 10.0f);
            // The expected value uses the algorithm's own time, so rounding that builds up over
            // fifty small steps affects both sides alike.
            EXPECT_NEAR(y, std::sin((i * 200.0f + wave.time()) * 5) * 10, 1e-3);
        }
    }
}

// Spaces give no letters, yet the time must still add up, 0.25 + 0.5 = 0.75.
TEST_F(TextNodeTest, ApplyWithoutLettersOnlyAdvancesTime) {
    auto node = load("text = '   '");
    ASSERT_EQ(node->getLetterCount(), 0);
    ZoomTextAlgorithm zoom;
    zoom.apply(*node, 0.25f);
    zoom.apply(*node, 0.5f);
    EXPECT_FLOAT_EQ(zoom.time(), 0.75f);
}

TEST_F(TextNodeTest, CloneCopiesLettersAndTheAlgorithmsTime) {
    auto node = load("text = 'AB', algorithm = { name = 'move', dy = -100, velocity = 100 }");
    // The way of 100 at speed 100 takes 1 s, so after 0.5 s the letters are half way, at -50,
    // which the copy has to show too.
    node->getAlgorithm()->apply(*node, 0.5f);
    NodePtr copyPtr = node->copy(true);
    auto copy = std::dynamic_pointer_cast<TextNode>(copyPtr);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getWideText(), u"AB");
    EXPECT_EQ(copy->getFont(), node->getFont());
    EXPECT_FLOAT_EQ(copy->getWidth(), node->getWidth());
    ASSERT_EQ(copy->getLetterCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(copy->getLetters()[i], node->getLetters()[i]);
        // The copied letters must point back to the copy; a link to the original would dangle once
        // that node is gone.
        EXPECT_EQ(copy->getLetters()[i]->getParent(), copy.get());
        EXPECT_FLOAT_EQ(glyphData(*copy, i).y, -50);
    }
    ASSERT_TRUE(copy->getAlgorithm());
    EXPECT_NE(copy->getAlgorithm(), node->getAlgorithm());
    EXPECT_FLOAT_EQ(copy->getAlgorithm()->time(), 0.5f);
    // The two go on independently.
    copy->getAlgorithm()->apply(*copy, 0.25f);
    // The copy goes on from 0.5 to 0.75 s, leaving a quarter of the way, -25. Had its time started
    // again from 0 it would stand at -75.
    EXPECT_FLOAT_EQ(glyphData(*copy, 0).y, -25);
    EXPECT_FLOAT_EQ(glyphData(*node, 0).y, -50);
}

// The real headless platform: a wrapped, centred text in the demo font lights
// pixels only inside the boxes of its lines, and every line lights some.
TEST(TextOnScreen, WrappedCentredTextLandsInItsLineBoxes) {
    // The platform in use is shared by the whole program, so it is kept here and put back at the
    // end.
    platform::Platform* previous = platformInterface();
    std::unique_ptr<platform::Platform> screen = platform::createPlatform();
    ASSERT_TRUE(screen);
    platform::Settings settings;
    settings.width = 640;
    settings.height = 480;
    screen->setSettings(settings);
    ASSERT_TRUE(screen->initiate()) << screen->errorMessage();
    // Must come before initTextures, so that textures are made on this screen and not on the
    // platform set before.
    setPlatformInterface(screen.get());
    initTextures();
    registerBuiltinTextAlgorithms();

    const std::string dir = platform::currentDir();
    ASSERT_TRUE(platform::changeDir(TAVOLIA_SOURCE_DATA_DIR));
    ASSERT_EQ(Lua::State::instance().doFile("zest.lua"), 0);
    ASSERT_EQ(
        luaL_dostring(
            Lua::State::instance().raw(),
            // A name of its own: the registry keeps fonts for the whole run,
            // and another test may have loaded plain20 on a fake platform.
            "FONTS.screen_plain20 = FONTS.plain20\n"
            "SCREEN_TEXT = { font = 'screen_plain20', h_al = 1, v_al = 0, max_width = 220,"
            " vivid_letters = true,"
            " text = 'Chains of three or more cells score points, longer ones score more.' }"),
        0);
    auto node = std::make_shared<TextNode>();
    node->loadSpecific(Lua::State::instance().global("SCREEN_TEXT"));
    platform::changeDir(dir);
    FontPtr font = node->getFont();
    ASSERT_TRUE(font);
    // A real texture shows that the font's picture was found, so the pixels below come from
    // glyphs.
    ASSERT_NE(font->image().texture(), 0u);
    ASSERT_GE(node->getLineCount(), 3);
    // A line's width includes the space that ended it, which wrapping does
    // not count.
    EXPECT_LE(node->getWidth(), 220 + font->fallbackWidth());

    // x is the middle of the 640-wide screen, on which h_al = 1 centres the lines; v_al = 0 makes
    // the block hang down from y 40.
    const float ox = 320, oy = 40;
    node->setPosition(ox, oy, true);
    ASSERT_TRUE(screen->beginScene());
    drawNode(node);
    screen->endScene();

    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(screen->readFrame(pixels, w, h));
    ASSERT_EQ(w, 640);

    // Each line's box: its measured width centred on x, one line height
    // (plus the blank rows of the glyph cells) below the one before. A few
    // pixels of slack take the glyphs' overhangs.
    const WideString& text = node->getWideText();
    std::vector<float> lineWidths;
    // Walks the wrapped text from line feed to line feed. measureLine stops at the line feed
    // itself, and text without any gives one line.
    for (std::size_t start = 0;;) {
        lineWidths.push_back(node->measureLine(text, start, false));
        const std::size_t lf = text.find(u'\n', start);
        if (lf == WideString::npos) break;
        start = lf + 1;
    }
    ASSERT_EQ(static_cast<int>(lineWidths.size()), node->getLineCount());
    const int pitch = font->fh() + font->dh();
    const int slack = 3;
    std::vector<int> lit(lineWidths.size(), 0);
    // The starting values are an empty range: the first lit pixel is below w and above -1, so it
    // replaces both.
    std::vector<int> minX(lineWidths.size(), w), maxX(lineWidths.size(), -1);
    int stray = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Drops the alpha byte and skips the background along with faint glyph edges: a grey
            // up to 0x3F in each channel does not count as lit.
            if ((pixels[static_cast<std::size_t>(y) * w + x] & 0xFFFFFF) < 0x404040) continue;
            const int line = (y - static_cast<int>(oy)) / pitch;
            const bool inBlock = y >= oy && line < static_cast<int>(lineWidths.size());
            const float half = inBlock ? lineWidths[static_cast<std::size_t>(line)] / 2 : 0;
            if (!inBlock || x < ox - half - slack || x > ox + half + slack) {
                ++stray;
                continue;
            }
            ++lit[static_cast<std::size_t>(line)];
            minX[static_cast<std::size_t>(line)] =
                std::min(minX[static_cast<std::size_t>(line)], x);
            maxX[static_cast<std::size_t>(line)] =
                std::max(maxX[static_cast<std::size_t>(line)], x);
        }
    EXPECT_EQ(stray, 0);
    for (std::size_t i = 0; i < lineWidths.size(); ++i) {
        SCOPED_TRACE(i);
        // Without this a blank line would go unnoticed, as the stray count only finds pixels in
        // wrong places.
        EXPECT_GT(lit[i], 50);
        // Centred: the ink's middle lies on x within a few pixels (a line's
        // trailing space counts in its width, so allow for half of one).
        EXPECT_NEAR((minX[i] + maxX[i]) / 2.0, ox, slack + font->fallbackWidth() / 2.0 + 1);
    }

    // Textures are freed while the screen that made them is still current; then the old platform
    // returns, and only then is the screen shut down.
    freeAllTextures();
    setPlatformInterface(previous);
    screen->shutdown();
}

}  // namespace
}  // namespace zest
