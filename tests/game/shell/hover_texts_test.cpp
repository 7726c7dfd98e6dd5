/*
 * Drives CoverTextManager frame by frame over small Lua tables and checks when a caption opens,
 * where it stands, which entry wins and how it closes. The fixture puts node, area and text tables
 * in place before each test; a test then calls init with a section, adds entries by name, places
 * the pointer and runs update followed by render. Waits and fades advance by 100 ms a frame, so
 * expected results are given as frame counts. Sounds and log lines are read back from the fixture.
 */
#include "shell/hover_texts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/shell/hover_fixture.h"
#include "shell/intersect_areas.h"
#include "shell/popup_place.h"
#include "z_config.h"
#include "z_draw_bounds.h"
#include "z_lua.h"
#include "z_text_node.h"
#include "z_unicode.h"

namespace shell {
namespace {

using hover_testing::setSharedConfigDir;

// The caption nodes sit 20 to the right and 20 to the left of their parent, so a caption stands
// beside the pointer and not under it. Tests compare the ids "left" and "right", not the table
// keys.
const char* const kTextNodes = R"(
FONTS = {}
NODES = {
    popup = { id = "popup", node_data = { hscale = 1, vscale = 1 } },
    cap_left = { type = 4, id = "left", node_data = { x = 20, hscale = 1, vscale = 1 } },
    cap_right = { type = 4, id = "right", node_data = { x = -20, hscale = 1, vscale = 1 } },
}
)";

// Rectangles are x, y, width, height. `left` covers 100..200 and `over` 150..250 on both axes, so
// they share 150..200. `wide` runs from x 300 to 500 and so lies across the middle of the screen
// at 400.
const char* const kTextAreas = R"(
g = {
    left = { nr = 1, rect = { {100, 100, 100, 100} } },
    over = { nr = 1, rect = { {150, 150, 100, 100} } },
    right = { nr = 1, rect = { {500, 100, 100, 100} } },
    wide = { nr = 1, rect = { {300, 400, 200, 100} } },
}
)";

// Entries fall back on the section's default_ values: `one` has no ttime and waits 300, while
// ttime = 0 overrides that. The last three entries of `s`, and `broken`, are malformed on purpose
// for the test of skipped content.
const char* const kTexts = R"(
covertext = {
    s = {
        default_node = "popup", default_intersect_group = "g",
        sound_app_name = "t_app", sound_dis_name = "t_dis",
        default_time_wait = 300,
        default_node_left = "cap_left", default_node_right = "cap_right",
        default_fx_appear = "appear", default_fx_disappear = "vanish",
        one = { intersect = "left", text = "One" },
        two = { intersect = "over", text = "Two", ttime = 0 },
        zero = { intersect = "right", text = "Zero", ttime = 0 },
        wide = { intersect = "wide", text = "Wide", ttime = 0 },
        notext = { intersect = "left" },
        noarea = { text = "Nowhere" },
        numbered = 3,
    },
    broken = 5,
}
)";

class HoverTexts : public hover_testing::HoverTest {
protected:
    // Nodes and areas are in place before the texts that refer to them by name. A test may call
    // load again to replace the texts alone.
    void SetUp() override {
        HoverTest::SetUp();
        useContent(kTextNodes, kTextAreas);
        load(kTexts);
    }
    void load(const std::string& text) { useHoverFile("covertext.lua", text, loadCoverTexts); }
    void frame(CoverTextManager& m) {
        m.update();
        m.render();
    }
    // A missing node, or one that is not a text node, gives an empty string, so a comparison fails
    // cleanly without a null being dereferenced.
    static std::string caption(const CoverTextManager& m) {
        auto text = std::dynamic_pointer_cast<zest::TextNode>(m.textNode());
        return text ? zest::toNarrow(text->getWideText()) : std::string();
    }
};

TEST_F(HoverTexts, ACaptionOpensTheFrameAfterTheRestTimeExceedsItsWait) {
    struct Case {
        const char* entry;
        float x, y;
        int opensAt;  // 1-based frame
    };
    // The first frame on an entry only starts the count: 300 ms needs frames
    // 2..5 (400 > 300) and opens in 6; a wait of 0 is exceeded in 2, opens in 3.
    const Case cases[] = {{"one", 120, 120, 6}, {"zero", 550, 150, 3}};
    // Each case has a new manager, so no rest time carries over from the case before.
    for (const Case& c : cases) {
        CoverTextManager m;
        m.init("s");
        m.add(c.entry);
        ASSERT_EQ(m.count(), 1);
        pointAt(c.x, c.y);
        int opened = 0;
        // Stops at the first frame that shows the caption. If none of the eight does, `opened`
        // stays 0 and matches no expected frame.
        for (int f = 1; f <= 8 && !opened; ++f) {
            frame(m);
            if (m.isShown()) opened = f;
        }
        EXPECT_EQ(opened, c.opensAt) << c.entry;
        EXPECT_TRUE(m.hasAppeared());
        EXPECT_EQ(caption(m), m.text(0));
        EXPECT_EQ(m.textNode()->getFx()->name(), "appear");
        EXPECT_EQ(m.popupNode()->getPosition().x, c.x);
        EXPECT_EQ(m.popupNode()->getChild(0), m.textNode());
    }
    // Both cases count on the same platform, hence two opening sounds. Both managers were
    // destroyed with their caption open, and that plays no closing sound.
    EXPECT_EQ(played("t_app"), 2);
    EXPECT_EQ(played("t_dis"), 0);
}

TEST_F(HoverTexts, LeavingClosesWithEffectAndSoundUntilTheEffectEnds) {
    CoverTextManager m;
    m.init("s");
    m.add("one");
    pointAt(120, 120);
    // Six frames are just enough for the 300 ms entry to open.
    for (int f = 0; f < 6; ++f) frame(m);
    ASSERT_TRUE(m.isShown());

    // Outside every area. Closing starts in the very next frame: hasAppeared turns false at once,
    // while isShown stays true until the effect has run out.
    pointAt(10, 10);
    frame(m);
    EXPECT_FALSE(m.hasAppeared());
    EXPECT_TRUE(m.isShown());  // drawn while it fades
    EXPECT_EQ(m.textNode()->getFx()->name(), "vanish");
    EXPECT_EQ(played("t_dis"), 1);
    frame(m);
    EXPECT_TRUE(m.isShown());
    frame(m);  // the 200 ms effect ended in the last render
    EXPECT_FALSE(m.isShown());
    EXPECT_EQ(m.current(), -1);
    // The sound belongs to the start of the fade; its end does not play it again.
    EXPECT_EQ(played("t_dis"), 1);
}

TEST_F(HoverTexts, TheCaptionNodeFollowsTheScreenHalf) {
    struct Case {
        float x;
        const char* node;
    };
    // All three points lie inside `wide`, whose left edge at 300 counts as inside. The middle
    // itself, 400, already belongs to the right half.
    for (const Case& c : {Case{399, "left"}, Case{400, "right"}, Case{300, "left"}}) {
        CoverTextManager m;
        m.init("s");
        m.add("wide");
        pointAt(c.x, 450);
        for (int f = 0; f < 3; ++f) frame(m);
        ASSERT_TRUE(m.isShown()) << c.x;
        EXPECT_EQ(m.textNode()->getId(), c.node) << c.x;
    }
}

TEST_F(HoverTexts, OverlappingEntriesGoToTheOneAddedFirst) {
    struct Case {
        std::vector<const char*> order;
        const char* shown;
    };
    const Case cases[] = {{{"one", "two"}, "One"}, {{"two", "one"}, "Two"}};
    for (const Case& c : cases) {
        CoverTextManager m;
        m.init("s");
        for (const char* name : c.order) m.add(name);
        pointAt(175, 175);  // inside both areas
        // Enough frames for either wait. With `one` added first, `two` would be ready in frame 3
        // already, but it does not get the caption: order decides, not the shorter wait.
        for (int f = 0; f < 8; ++f) frame(m);
        ASSERT_TRUE(m.isShown());
        EXPECT_EQ(caption(m), c.shown);
        EXPECT_EQ(m.current(), 0);
    }
}

TEST_F(HoverTexts, RemovingTheOpenEntryHidesItAtOnce) {
    CoverTextManager m;
    m.init("s");
    // The same name may be added more than once, and each addition is an entry of its own.
    m.add("zero");
    m.add("one");
    m.add("zero");
    m.remove("absent");
    EXPECT_EQ(m.count(), 3);
    pointAt(550, 150);
    for (int f = 0; f < 3; ++f) frame(m);
    ASSERT_TRUE(m.isShown());
    m.remove("zero");  // the first one only; the order of the rest stays
    // No frame runs between the removal and this check: unlike leaving the area, removal skips the
    // fade.
    EXPECT_FALSE(m.isShown());
    ASSERT_EQ(m.count(), 2);
    EXPECT_EQ(m.name(0), "one");
    EXPECT_EQ(m.name(1), "zero");
}

// The file is edited by modders: whatever is missing is logged and skipped.
TEST_F(HoverTexts, MissingSectionsAndEntriesAreLoggedAndSkipped) {
    CoverTextManager m;
    m.init("s");
    struct Case {
        const char* entry;
        const char* logged;  // nullptr: skipped without a message
    };
    // A value that is not a table, such as `numbered`, is reported just like an absent name. An
    // entry lacking its text or its area is dropped silently.
    const Case cases[] = {
        {"absent", "cover text [absent] not found in section [s]"},
        {"numbered", "cover text [numbered] not found in section [s]"},
        {"notext", nullptr},
        {"noarea", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        m.add(c.entry);
        EXPECT_EQ(m.count(), 0) << c.entry;
        if (c.logged) {
            EXPECT_TRUE(platform->logged(c.logged)) << c.entry;
        }
    }
    // The failed additions leave the manager usable, and the wait comes from default_time_wait.
    m.add("one");
    EXPECT_EQ(m.count(), 1);
    EXPECT_EQ(m.wait(0), 300);

    // `broken` exists but is a number, which counts as not found. Adding to a manager without a
    // section does nothing, and its frames still run without a caption.
    for (const char* section : {"missing", "broken"}) {
        CoverTextManager bad;
        bad.init(section);
        EXPECT_TRUE(
            platform->logged(std::string("cover text section [") + section + "] not found"));
        bad.add("one");
        EXPECT_EQ(bad.count(), 0);
        pointAt(120, 120);
        for (int f = 0; f < 3; ++f) frame(bad);
        EXPECT_FALSE(bad.isShown());
    }

    // An empty file, a covertext of the wrong type and a syntax error. Each load also discards the
    // texts of SetUp, so `one` can no longer be found.
    for (const char* text : {"", "covertext = 'x'", "not lua at all"}) {
        load(text);
        CoverTextManager none;
        none.init("s");
        none.add("one");
        EXPECT_EQ(none.count(), 0);
    }
}

TEST_F(HoverTexts, TheHundredAndFirstEntryIsIgnored) {
    CoverTextManager m;
    m.init("s");
    // One addition more than the limit. Repeated names take up places too, so a single entry is
    // enough to fill the manager.
    for (int i = 0; i < CoverTextManager::kEntries + 1; ++i) m.add("one");
    EXPECT_EQ(m.count(), CoverTextManager::kEntries);
}

// The shipped demo: the market's caption on the demo city map.
TEST_F(HoverTexts, TheDemoMarketShowsItsCaption) {
    useDemo(loadCoverTexts);

    CoverTextManager m;
    m.init("map");
    m.add("market");
    m.add("house");
    ASSERT_EQ(m.count(), 2);
    EXPECT_EQ(m.wait(0), 400);
    EXPECT_EQ(m.wait(1), 250);
    pointAt(700, 420);  // the market square, right half
    // A wait of 400 is exceeded in frame 6 (500 > 400), so the caption opens in frame 7.
    for (int f = 0; f < 7; ++f) frame(m);
    ASSERT_TRUE(m.isShown());
    EXPECT_EQ(caption(m), "Market: trade goods for gold");
    // The negative offset shows that the right-hand node was chosen, which puts the caption to the
    // left of the pointer.
    EXPECT_EQ(m.textNode()->getPosition().x, -24.0f);
    // These are beginnings of messages, so a missing node, effect or cover text of whatever name
    // would be caught.
    EXPECT_FALSE(platform->logged("node ["));
    EXPECT_FALSE(platform->logged("fx descriptor ["));
    EXPECT_FALSE(platform->logged("cover "));
}

// A panel of the screen over the scene under the pointer's line: the
// caption stands above it, where `captionBox` says it stands, and back
// beside the pointer once the panel is gone.
TEST_F(HoverTexts, ACaptionByAPanelStandsClearOfItWhereItsBoxSays) {
    // Glyphs 10 px wide on cells of 16 x 20; a name of its own, as the
    // registry keeps fonts for the whole run.
    ASSERT_EQ(zest::Lua::State::instance().doFile(dir.write(
                  "font.lua",
                  "IMAGES = { hover_cells = { tex = 'null_texture', x = 0, y = 0, w = 16, h = 20,"
                  " frames = 3 } }\n"
                  "FONTS = { hover_caption_test = { num_symbols = 3, fw = 16, fh = 20, dh = 4,"
                  " image = 'hover_cells', w = {10, 10, 10}, k = {0, 0, 0},"
                  " char_map = { [84] = 1, [119] = 2, [111] = 3 } } }\n"
                  "NODES.cap_left.font = 'hover_caption_test'\n"
                  "NODES.cap_right.font = 'hover_caption_test'\n")),
              0);
    CoverTextManager m;
    m.init("s");
    m.add("two");  // "Two", over (150, 150)-(250, 250)
    const zest::PointF pointer(200, 200);
    pointAt(pointer.x, pointer.y);
    // The panel spans x 0..800 and y 195..260. The pointer's line at y 200 runs through it, so
    // moving sideways could not clear it and the caption has to go up.
    zest::DrawnBounds panel;
    panel.add(0, 195);
    panel.add(800, 260);
    const std::vector<zest::DrawnBounds> keepOut{panel};
    for (int f = 0; f < 3; ++f) {
        m.update();
        m.render(keepOut);
    }
    ASSERT_TRUE(m.isShown());
    const zest::DrawnBounds drawn = zest::measureTree(m.popupNode());
    ASSERT_TRUE(drawn.any);
    // The caption's lower edge keeps the gap above the panel's top; 0.01 allows for float
    // rounding.
    EXPECT_LE(drawn.y1, panel.y0 - kPopupGap + 0.01f);
    EXPECT_GT(drawn.x0, pointer.x);  // still on its own side
    // captionBox has to predict the same box that measuring the rendered tree gives, edge by edge,
    // for the same pointer and panels.
    const zest::DrawnBounds said = m.captionBox(0, pointer, keepOut);
    EXPECT_FLOAT_EQ(said.x0, drawn.x0);
    EXPECT_FLOAT_EQ(said.y0, drawn.y0);
    EXPECT_FLOAT_EQ(said.x1, drawn.x1);
    EXPECT_FLOAT_EQ(said.y1, drawn.y1);

    // The panels count only for the render call they are passed to, so one render without them
    // brings the caption back, with no update needed.
    m.render();
    EXPECT_GT(zest::measureTree(m.popupNode()).y1, panel.y0);  // on the pointer's line again
    EXPECT_FALSE(m.captionBox(1, pointer, keepOut).any);       // no such entry
}

}  // namespace
}  // namespace shell
