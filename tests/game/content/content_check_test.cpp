// The content check on frames drawn for it: a text that fits its plate and
// stands out passes; a text planted wider than its plate, one pushed past
// the screen's edge, one pale on a pale plate and two panels planted over
// each other are each named.
#include "support/content_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/system.h"
#include "support/temp_dir.h"
#include "z_core.h"
#include "z_lua.h"
#include "z_node_factory.h"
#include "z_text_node.h"
#include "z_texture.h"

namespace testing_support {
namespace {

// A card: a plate of w x h at (x, y) and a line of text 10 px in from its
// left edge, both children of one holder, as the demo content builds them.
const char* const kCards = R"(
local function plate(name, w, h, colour)
    NODES[name] = { type = 1, image = "demo_white",
        node_data = { x = 0, y = 0, hscale = w / 8, vscale = h / 8, color = colour } }
end
plate("check_plate_dark", 300, 60, { 255, 40, 60, 110 })
plate("check_plate_pale", 300, 60, { 255, 235, 235, 210 })
plate("check_plate_small", 200, 60, { 255, 40, 60, 110 })
NODES.check_ink = { type = 4, font = "plain20", h_al = 0, v_al = 1, text = "",
    node_data = { x = 10, y = 30, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.check_pale_ink = { type = 4, font = "plain20", h_al = 0, v_al = 1, text = "",
    node_data = { x = 10, y = 30, hscale = 1, vscale = 1, color = { 255, 255, 250, 200 } } }
NODES.check_card = { type = 0, node_data = { x = 0, y = 0, hscale = 1, vscale = 1,
    color = { 255, 255, 255, 255 } } }
)";

class ContentCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        zest::platform::Settings s;
        s.width = 1024;
        s.height = 768;
        screen.setSettings(s);
        ready = screen.initiate();
        if (!ready) return;
        previous = zest::platformInterface();
        zest::setPlatformInterface(&screen);
        oldDir = zest::platform::currentDir();
        ASSERT_TRUE(zest::platform::changeDir(TAVOLIA_SOURCE_DATA_DIR));
        zest::initTextures();
        ASSERT_EQ(zest::Lua::State::instance().doFile("zest.lua"), 0);
        zest::loadTextureGroup(0);  // the fonts
        zest::loadTextureGroup(1);  // the demo pictures
        ASSERT_EQ(luaL(kCards), 0);
    }
    void TearDown() override {
        if (!ready) return;
        zest::freeAllTextures();
        zest::platform::changeDir(oldDir);
        zest::setPlatformInterface(previous);
        screen.shutdown();
    }
    int luaL(const char* code) {
        return zest::Lua::State::instance().doFile(dir.write("cards.lua", code));
    }

    // A card at (x, y) on `plate` with `text` in `ink`.
    static zest::NodePtr card(float x, float y, const char* plate, const char* ink,
                              const std::string& text) {
        zest::NodePtr holder = zest::createNode("check_card");
        holder->setPosition(x, y, false);
        holder->addChild(zest::createNode(plate), false);
        auto line = std::dynamic_pointer_cast<zest::TextNode>(zest::createNode(ink));
        line->setText(text);
        holder->addChild(line, false);
        return holder;
    }

    std::vector<std::string> textFaults(const std::vector<zest::NodePtr>& cards) {
        screen.recordDrawing([&] {
            for (const zest::NodePtr& c : cards) zest::drawNode(c);
        });
        EXPECT_TRUE(screen.recorded);
        Backdrop back{&screen.pixels, screen.width, screen.height};
        return findTextFaults(screen.frame, back, TextRules());
    }

    TempDir dir;
    CheckingPlatform screen{zest::platform::createPlatform()};
    zest::platform::Platform* previous = nullptr;
    std::string oldDir;
    bool ready = false;
};

bool mentions(const std::vector<std::string>& faults, const std::string& what) {
    for (const std::string& f : faults)
        if (f.find(what) != std::string::npos) return true;
    return false;
}

std::string all(const std::vector<std::string>& faults) {
    std::string out;
    for (const std::string& f : faults) out += f + "\n";
    return out;
}

TEST_F(ContentCheckTest, ATextIsNamedWhenItLeavesItsPlateOrTheScreenOrFadesIntoItsBackdrop) {
    ASSERT_TRUE(ready) << screen.errorMessage();
    struct Case {
        const char* what;
        float x;
        const char* plate;
        const char* ink;
        std::string text;
        const char* fault;  // a part of the line that names it; none for a sound card
    };
    const Case cases[] = {
        {"fits and stands out", 100, "check_plate_dark", "check_ink", "Score 300 points", nullptr},
        {"wider than its plate", 100, "check_plate_small", "check_ink",
         "Collect 888 phoenix feathers", "leaves its plate"},
        {"past the screen's edge", 900, "check_plate_dark", "check_ink", "Score 300 points",
         "leaves the screen"},
        {"pale on a pale plate", 100, "check_plate_pale", "check_pale_ink", "Score 300 points",
         "stands out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> faults =
            textFaults({card(c.x, 100, c.plate, c.ink, c.text)});
        if (!c.fault) {
            EXPECT_TRUE(faults.empty()) << all(faults);
        } else {
            EXPECT_TRUE(mentions(faults, c.fault)) << all(faults);
            EXPECT_TRUE(mentions(faults, c.text.substr(0, 10))) << all(faults);
        }
    }
}

TEST_F(ContentCheckTest, TwoPanelsAreNamedWhenTheyCoverEachOther) {
    ASSERT_TRUE(ready) << screen.errorMessage();
    struct Case {
        const char* what;
        float secondX;
        bool overlap;
    };
    const Case cases[] = {
        {"side by side", 420, false},
        {"touching", 400, false},
        {"one over the other", 380, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const zest::NodePtr a = card(100, 100, "check_plate_dark", "check_ink", "A");
        const zest::NodePtr b = card(c.secondX, 120, "check_plate_dark", "check_ink", "B");
        screen.recordDrawing([&] {
            zest::drawNode(a);
            zest::drawNode(b);
        });
        const std::vector<std::string> faults =
            findOverlaps({{"first", screen.frame.boxOfRoots({a.get()}), {}},
                          {"second", screen.frame.boxOfRoots({b.get()}), {}}});
        EXPECT_EQ(!faults.empty(), c.overlap) << all(faults);
        if (c.overlap) {
            EXPECT_TRUE(mentions(faults, "first")) << all(faults);
            EXPECT_TRUE(mentions(faults, "second")) << all(faults);
        }
    }
}

TEST(ContentCheckContrast, RatiosRunFromOneToTwentyOne) {
    EXPECT_NEAR(contrastRatio(luminance(0, 0, 0), luminance(1, 1, 1)), 21.0f, 0.01f);
    EXPECT_NEAR(contrastRatio(luminance(0.5f, 0.5f, 0.5f), luminance(0.5f, 0.5f, 0.5f)), 1.0f,
                0.001f);
    // Mid grey on white is a little under 4:1.
    EXPECT_NEAR(contrastRatio(luminance(0.5f, 0.5f, 0.5f), luminance(1, 1, 1)), 3.98f, 0.02f);
}

}  // namespace
}  // namespace testing_support
