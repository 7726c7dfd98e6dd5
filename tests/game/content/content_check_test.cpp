// The content check on frames drawn for it: a text that fits its plate and
// stands out passes; a text planted wider than its plate, one pushed past
// the screen's edge, one pale on a pale plate, a word of a text on a plate
// and a letter of a line over a scene lost on a pale patch, two panels
// planted over each other and two things standing in one place are each
// named; so are a picture whose texture is missing or was freed under it, a
// plain quad and a line reaching past their window's plate, a hover popup
// past the screen's edge, over its own button or under a picture drawn
// after it, a caption of the city drawn over a window opened over it or up
// while the pointer rests on a plate, and a sign that stands off its own
// building or on another.
#include "support/content_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/system.h"
#include "support/temp_dir.h"
#include "z_core.h"
#include "z_lua.h"
#include "z_node_factory.h"
#include "z_text_layout.h"
#include "z_text_node.h"
#include "z_texture.h"
#include "z_unicode.h"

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
plate("check_plate_veil", 1024, 768, { 150, 0, 0, 0 })
plate("check_plate_sign", 60, 20, { 255, 250, 232, 176 })
-- A pale patch in the pale plate's colour; a test lays it under a word.
NODES.check_patch = { type = 1, image = "demo_white", node_data = { x = 0, y = 0 } }
NODES.check_ink = { type = 4, font = "plain20", h_al = 0, v_al = 1, text = "",
    node_data = { x = 10, y = 30, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.check_pale_ink = { type = 4, font = "plain20", h_al = 0, v_al = 1, text = "",
    node_data = { x = 10, y = 30, hscale = 1, vscale = 1, color = { 255, 255, 250, 200 } } }
NODES.check_rimmed_ink = { type = 4, font = "plain20_outline", h_al = 0, v_al = 1, text = "",
    node_data = { x = 10, y = 30, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.check_card = { type = 0, node_data = { x = 0, y = 0, hscale = 1, vscale = 1,
    color = { 255, 255, 255, 255 } } }
-- A line 200 px long and 2 px thick.
NODES.check_line = { type = 1, image = "demo_white",
    node_data = { x = 0, y = 56, hscale = 25, vscale = 0.25, color = { 255, 200, 120, 40 } } }
-- A picture of a texture the test frees under it, and one whose texture has
-- no entry at all.
TEXTURES.check_gone = { file = "gen\\demo\\ball.png", id = 77 }
IMAGES.check_gone = { name = "check_gone", tex = "check_gone", texture_bounded = true,
    hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.check_nowhere = { name = "check_nowhere", tex = "check_no_such_texture",
    texture_bounded = true, hot_spot = { 0, 0 }, blend_mode = 2 }
for _, name in ipairs({ "check_gone", "check_nowhere" }) do
    NODES[name] = { type = 1, image = name,
        node_data = { x = 20, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
)";

// A node that draws one quad with no texture, w x h from its position: the
// way a plain coloured bar reaches the platform.
class PlainQuadNode : public zest::Node {
public:
    PlainQuadNode(float w, float h) : w_(w), h_(h) {}
    // The corners run clockwise from the top left, and w_ and h_ are added to the world position
    // as they are, so scaling or turning a parent moves the bar but leaves its size and angle
    // alone. With w_ = 260 and a world x of 200 the right edge lands at 460.
    void renderSelf() override {
        zest::platform::Quad q;
        const float x = world_.x, y = world_.y;
        const float xs[4] = {x, x + w_, x + w_, x}, ys[4] = {y, y, y + h_, y + h_};
        for (int i = 0; i < 4; ++i) {
            q.v[i].x = xs[i];
            q.v[i].y = ys[i];
            q.v[i].col = 0xFFC08040;
        }
        // No texture is what makes this a plain quad; the drawing check reports it as "an
        // untextured quad" when it leaves its plate.
        q.tex = 0;
        zest::platformInterface()->renderQuad(q);
    }

private:
    float w_, h_;
};

// Gives a test a 1024 x 768 recording platform with the engine's scripts, fonts, demo pictures and
// the check nodes loaded. Tests draw nodes through `screen`, then hand the recorded frame to one
// of the find... functions and compare the lines that come back.
class ContentCheckTest : public ::testing::Test {
protected:
    // The order matters. The settings go in before the platform starts, the platform is installed
    // before textures are set up, and the working directory changes before zest.lua is opened by
    // its relative name. kCards runs last because it adds entries to NODES, TEXTURES and IMAGES
    // without creating those tables.
    void SetUp() override {
        zest::platform::Settings s;
        s.width = 1024;
        s.height = 768;
        screen.setSettings(s);
        ready = screen.initiate();
        // Leaves everything global untouched when the platform can't start. A test that needs the
        // screen opens with ASSERT_TRUE(ready), so it fails there with the platform's message and
        // doesn't go on to create nodes.
        if (!ready) return;
        previous = zest::platformInterface();
        zest::setPlatformInterface(&screen);
        // Saved before the first ASSERT below. A failed ASSERT leaves SetUp early, but `ready` is
        // true and both `previous` and `oldDir` are set by then, so TearDown can still put
        // everything back.
        oldDir = zest::platform::currentDir();
        ASSERT_TRUE(zest::platform::changeDir(TAVOLIA_SOURCE_DATA_DIR));
        zest::initTextures();
        ASSERT_EQ(zest::Lua::State::instance().doFile("zest.lua"), 0);
        zest::loadTextureGroup(0);  // the fonts
        zest::loadTextureGroup(1);  // the demo pictures
        ASSERT_EQ(luaL(kCards), 0);
    }
    // Undoes SetUp in reverse. Textures are freed while `screen` is still the installed platform,
    // and the earlier interface is put back before `screen` shuts down, so the global pointer
    // isn't left on a platform that has stopped. If the platform never started, there is nothing
    // to undo.
    void TearDown() override {
        if (!ready) return;
        zest::freeAllTextures();
        zest::platform::changeDir(oldDir);
        zest::setPlatformInterface(previous);
        screen.shutdown();
    }
    // Runs a piece of Lua by writing it to a file in the temp directory, since the engine's doFile
    // takes a path. The result is doFile's own, 0 on success; a second call writes under the same
    // file name.
    int luaL(const char* code) {
        return zest::Lua::State::instance().doFile(dir.write("cards.lua", code));
    }

    // A card at (x, y) on `plate` with `text` in `ink`.
    static zest::NodePtr card(float x, float y, const char* plate, const char* ink,
                              const std::string& text) {
        // Positions of the children count from the holder, so a card at (100, 100) has its plate's
        // corner there and its text starting at x = 110, centred on y = 130. An empty `text`
        // leaves a card that serves just as a box.
        zest::NodePtr holder = zest::createNode("check_card");
        holder->setPosition(x, y, false);
        // The plate goes in before the line, because children draw in the order they were added
        // and a later plate would cover the text.
        holder->addChild(zest::createNode(plate), false);
        // `ink` must name a text entry (type 4 in kCards). For another type the cast gives null
        // and the setText call below would go through a null pointer.
        auto line = std::dynamic_pointer_cast<zest::TextNode>(zest::createNode(ink));
        line->setText(text);
        holder->addChild(line, false);
        return holder;
    }

    // Draws the cards in one recorded frame, in list order, so a later card lies over an earlier
    // one. The frame tells the check where each text and plate is, and the pixels tell it what
    // colours lie behind.
    std::vector<std::string> textFaults(const std::vector<zest::NodePtr>& cards,
                                        const CheckRules& rules = CheckRules()) {
        screen.recordDrawing([&] {
            for (const zest::NodePtr& c : cards) zest::drawNode(c);
        });
        EXPECT_TRUE(screen.recorded);
        // Takes the address of the pixels, not a copy, so the check has to run before anything
        // else is recorded on `screen`.
        Backdrop back{&screen.pixels, screen.width, screen.height};
        return findTextFaults(screen.frame, back, rules);
    }

    // A holder at (x, y) with these children, in drawing order.
    static zest::NodePtr holderOf(float x, float y, const std::vector<zest::NodePtr>& children) {
        // Unlike card(), this takes finished nodes, which lets a test slip a patch between the
        // plate and the text or leave the plate out altogether.
        zest::NodePtr holder = zest::createNode("check_card");
        holder->setPosition(x, y, false);
        for (const zest::NodePtr& c : children) holder->addChild(c, false);
        return holder;
    }

    // As in card(), `ink` has to name a text entry, or the cast yields null.
    static zest::NodePtr line(const char* ink, const std::string& text) {
        auto t = std::dynamic_pointer_cast<zest::TextNode>(zest::createNode(ink));
        t->setText(text);
        return t;
    }

    TempDir dir;
    // Installed as the engine's platform for the length of a test, so whatever drawNode draws
    // passes through it. recordDrawing leaves its result in `frame` and `pixels`, and boxes must
    // be read from `frame` after the drawing they describe.
    CheckingPlatform screen{zest::platform::createPlatform()};
    // The interface found at SetUp, kept so that TearDown can reinstall it; the fixture doesn't
    // delete it.
    zest::platform::Platform* previous = nullptr;
    std::string oldDir;
    // True once the platform has started. TearDown relies on it to know whether there is global
    // state to restore.
    bool ready = false;
};

// Plain, case-sensitive substring search over the fault lines; false for an empty list. Tests
// match a fragment so that the rest of a message can change without breaking them.
bool mentions(const std::vector<std::string>& faults, const std::string& what) {
    for (const std::string& f : faults)
        if (f.find(what) != std::string::npos) return true;
    return false;
}

// Joins the faults one to a line for a failure message, so a failed expectation shows what the
// check really said. Gives an empty string when there are none.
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
    // On the 1024 px wide screen the card at x = 900 starts its text at 910, leaving 114 px for
    // it; its plate runs on to 1200, so the text leaves the screen without leaving the plate. The
    // small plate at x = 100 ends at 300, and its longer text, starting at 110, runs past that.
    // The pale ink on the pale plate has a contrast of only about 1.1 to 1.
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
            // The first ten characters are enough to show that the right text was blamed, and they
            // still match if a message quotes only the start of a long text.
            EXPECT_TRUE(mentions(faults, c.text.substr(0, 10))) << all(faults);
        }
    }
}

// A pale patch under a part of a white line that, as a whole, stands out
// from its dark ground. On a plate, a text is named when a word of it is lost
// on the patch, not for one letter; on no plate (a line straight over a
// scene) one letter lost is enough, unless the font's dark rim keeps it
// readable.
TEST_F(ContentCheckTest, AWordOnItsPlateOrALetterOverTheSceneLostInAPaleSpotIsNamed) {
    ASSERT_TRUE(ready) << screen.errorMessage();
    const std::string text = "Score 300 points";
    // The patch under `covered` of the line, `before` being what precedes it.
    auto patch = [](const char* font, const char* before, const char* covered) {
        // `font` has to be the one the line is drawn in, since the patch is placed by measuring
        // the text. With another font's widths it would slide off the letters it is meant to
        // cover.
        const zest::FontPtr f = zest::getFont(font, true);
        zest::NodeData d;
        // The 10 is the line's own x inside the holder. `before` carries its trailing space, so
        // for "Score 300 " the patch begins where the p of "points" does.
        d.x = 10 + zest::measureLine(*f, zest::toWide(before), 0, false);
        // demo_white is 8 px wide at scale 1, so a width in pixels is divided by 8: a word
        // measuring 48 px would need an hscale of 6. The height below works the same way, 60 / 8 =
        // 7.5, as tall as the plate.
        d.hscale = zest::measureLine(*f, zest::toWide(covered), 0, false) / 8;
        d.vscale = 60.0f / 8;
        d.color = zest::Color(235 / 255.0f, 235 / 255.0f, 210 / 255.0f, 1);
        zest::NodePtr p = zest::createNode("check_patch");
        p->setNodeData(d);
        return p;
    };
    // A null pointer stands for "no patch"; both builders below test for it and leave the patch
    // out.
    const zest::NodePtr none;
    // Plate, patch and line share one holder, so the text has a plate of its own. The patch sits
    // between the two, over the plate and behind the letters.
    auto onPlate = [&](const zest::NodePtr& pale) {
        std::vector<zest::NodePtr> children = {zest::createNode("check_plate_dark")};
        if (pale) children.push_back(pale);
        children.push_back(line("check_ink", text));
        return std::vector<zest::NodePtr>{holderOf(100, 100, children)};
    };
    // The same picture, but the line hangs in a second holder without a plate, drawn after the
    // first at the same spot. The dark plate and the patch are then just scenery to the text,
    // which brings in the stricter rule that one lost letter is a fault.
    auto overScene = [&](const zest::NodePtr& pale, const char* ink) {
        std::vector<zest::NodePtr> ground = {zest::createNode("check_plate_dark")};
        if (pale) ground.push_back(pale);
        return std::vector<zest::NodePtr>{holderOf(100, 100, ground),
                                          holderOf(100, 100, {line(ink, text)})};
    };
    CheckRules rimmed;
    // Outlines are looked up by the font's address, so the key is fetched by the same font name
    // that check_rimmed_ink uses. The dark rim colour is what contrasts with the pale patch where
    // the white letters don't.
    rimmed.outlines[zest::getFont("plain20_outline", true).get()] =
        zest::Color(28 / 255.0f, 18 / 255.0f, 10 / 255.0f, 1);
    struct Case {
        const char* what;
        std::vector<zest::NodePtr> cards;
        CheckRules rules;
        const char* fault;  // a part of the line that names it; none for a sound one
    };
    // The pairs differ in one thing at a time. A patch under "p" alone passes on a plate but is
    // named over a scene, and a patch under all of "points" is named on a plate but passes over a
    // scene once the rim's colour is known.
    const Case cases[] = {
        {"on its plate, clear of the patch", onPlate(none), CheckRules(), nullptr},
        {"on its plate, a word on the patch", onPlate(patch("plain20", "Score 300 ", "points")),
         CheckRules(), "from what lies behind its word \"points\""},
        {"on its plate, a letter on the patch", onPlate(patch("plain20", "Score 300 ", "p")),
         CheckRules(), nullptr},
        {"over a scene, clear of the patch", overScene(none, "check_ink"), CheckRules(), nullptr},
        {"over a scene, a letter on the patch",
         overScene(patch("plain20", "Score 300 ", "p"), "check_ink"), CheckRules(),
         "from what lies behind its \"p\" of \"points\""},
        {"over a scene in a rimmed font, a word on the patch",
         overScene(patch("plain20_outline", "Score 300 ", "points"), "check_rimmed_ink"), rimmed,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> faults = textFaults(c.cards, c.rules);
        if (!c.fault) {
            EXPECT_TRUE(faults.empty()) << all(faults);
        } else {
            // Exactly one line is expected, so a lost word must not also be reported letter by
            // letter.
            EXPECT_EQ(faults.size(), 1u) << all(faults);
            EXPECT_TRUE(mentions(faults, c.fault)) << all(faults);
        }
    }
}

TEST_F(ContentCheckTest, TwoPanelsAreNamedWhenTheyCoverEachOther) {
    ASSERT_TRUE(ready) << screen.errorMessage();
    struct Case {
        const char* what;
        float secondX;
        const char* groups[2];
        bool overlap;
    };
    // The first panel covers x 100 to 400 and y 100 to 160, the second y 120 to 180. A second x of
    // 420 leaves a 20 px gap, 400 shares just an edge, which doesn't count, and 380 overlaps by 20
    // x 40 px. Panels of one named group may overlap, but two empty group names don't make a
    // group, as the third case shows.
    const Case cases[] = {
        {"side by side", 420, {"", ""}, false},
        {"touching", 400, {"", ""}, false},
        {"one over the other", 380, {"", ""}, true},
        {"one over the other, of one group", 380, {"city", "city"}, false},
        {"one over the other, of two groups", 380, {"city", ""}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const zest::NodePtr a = card(100, 100, "check_plate_dark", "check_ink", "A");
        const zest::NodePtr b = card(c.secondX, 120, "check_plate_dark", "check_ink", "B");
        // Both panels go into one recording, because the boxes below are looked up in the same
        // frame by their root nodes.
        screen.recordDrawing([&] {
            zest::drawNode(a);
            zest::drawNode(b);
        });
        const std::vector<std::string> faults =
            findOverlaps({{"first", screen.frame.boxOfRoots({a.get()}), {}, c.groups[0]},
                          {"second", screen.frame.boxOfRoots({b.get()}), {}, c.groups[1]}});
        EXPECT_EQ(!faults.empty(), c.overlap) << all(faults);
        if (c.overlap) {
            EXPECT_TRUE(mentions(faults, "first")) << all(faults);
            EXPECT_TRUE(mentions(faults, "second")) << all(faults);
        }
    }
}

TEST_F(ContentCheckTest, TwoThingsStandingInOnePlaceAreNamedUnlessOneStandsBehind) {
    ASSERT_TRUE(ready) << screen.errorMessage();
    struct Case {
        const char* what;
        float secondX, secondY;  // the first stands at (100, 100)
        std::vector<Exception> exceptions;
        bool fault;
    };
    // An exception names one of the two things and frees that one only. The pair passes when both
    // are excepted, so each needs its own entry; the tower's alone still leaves a fault.
    const Exception towerOnTemple{FaultKind::Overlap, "tower", "sits on the temple"};
    const Exception templeUnderTower{FaultKind::Overlap, "temple", "carries the tower"};
    // Both plates are 60 px tall, so the temple's foot is at y = 160. A tower at y = 103 has its
    // foot at 163, 3 px away, and is a fault. At y = 60 the foot is at 120, 40 px behind: the
    // boxes still overlap, from y 100 to 120, yet that reads as depth and passes. At x = 420 the
    // feet are level but the tower begins 20 px past the temple's right edge at 400.
    const Case cases[] = {
        {"side by side", 420, 100, {}, false},
        {"in one place, their feet 3 px apart", 250, 103, {}, true},
        {"one clearly behind the other", 250, 60, {}, false},
        {"in one place, one of them excepted", 250, 103, {towerOnTemple}, true},
        {"in one place, both excepted", 250, 103, {towerOnTemple, templeUnderTower}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const zest::NodePtr temple = card(100, 100, "check_plate_dark", "check_ink", "");
        const zest::NodePtr tower =
            card(c.secondX, c.secondY, "check_plate_small", "check_ink", "");
        screen.recordDrawing([&] {
            zest::drawNode(temple);
            zest::drawNode(tower);
        });
        CheckRules rules;
        rules.exceptions = c.exceptions;
        // The two foot distances tried, 3 px and 40 px, lie on either side of the 5 passed here;
        // raising it to 40 or more could turn the "clearly behind" case into a fault.
        const std::vector<std::string> faults =
            findThingsOnOneGround({{"temple", screen.frame.boxOfRoots({temple.get()}), {}, ""},
                                   {"tower", screen.frame.boxOfRoots({tower.get()}), {}, ""}},
                                  5, rules);
        EXPECT_EQ(!faults.empty(), c.fault) << all(faults);
        if (c.fault) {
            EXPECT_TRUE(mentions(faults, "stand in one place")) << all(faults);
        }
    }
}

TEST_F(ContentCheckTest, APictureWithoutItsTextureOrAPlainQuadOrLinePastItsPlateIsNamed) {
    ASSERT_TRUE(ready) << screen.errorMessage();
    struct Case {
        const char* what;
        // Adds the case's extra node to the card just before drawing. Children added here come
        // after the plate and the text, so they lie on top of both.
        std::function<void(const zest::NodePtr& card)> plant;
        const char* fault;  // a part of the line that names it; none for a sound card
        std::vector<Exception> exceptions;
    };
    // Keeps just the pointer to the name, so it is meant for string literals, which outlive the
    // stored function.
    const auto add = [](const char* name) {
        return [name](const zest::NodePtr& card) { card->addChild(zest::createNode(name), false); };
    };
    // `x` counts from the card's left edge and the bar is 6 px high at y = 40, inside the 60 px
    // plate, so it can leave the plate sideways only.
    const auto bar = [](float x, float w) {
        return [x, w](const zest::NodePtr& card) {
            auto quad = std::make_shared<PlainQuadNode>(w, 6);
            quad->setPosition(x, 40, false);
            card->addChild(quad, false);
        };
    };
    // Hides the fixture's line() within this test: here a line is the 200 x 2 px picture
    // check_line, not a text.
    const auto line = [](float x) {
        return [x](const zest::NodePtr& card) {
            zest::NodePtr l = zest::createNode("check_line");
            l->setPosition(x, 56, false);
            card->addChild(l, false);
        };
    };
    // The card's plate spans x 100 to 400. The bar of 280 at 10 covers 110 to 390 and the line at
    // 50 covers 150 to 350, both inside. The bar of 260 at 100 ends at 460 and the line at 200
    // ends at 500, both outside. The exception lets the same line pass by its kind and its node
    // name.
    const Case cases[] = {
        {"a bar and a line within the plate",
         [&](const zest::NodePtr& c) {
             bar(10, 280)(c);
             line(50)(c);
         },
         nullptr,
         {}},
        {"a bar past the plate's right edge", bar(100, 260), "an untextured quad", {}},
        {"a line past the plate", line(200), "a line of \"check_line\"", {}},
        {"the same line, excepted by name",
         line(200),
         nullptr,
         {{FaultKind::Plain, "check_line", "a ray of light on purpose"}}},
        {"a picture whose texture has no entry",
         add("check_nowhere"),
         "picture \"check_nowhere\"",
         {}},
        {"a picture whose texture was freed under it",
         [](const zest::NodePtr& c) {
             // The node is made first and its texture freed afterwards, so the frame is drawn with
             // a picture that outlived its texture. Nothing loads the texture again, which is
             // harmless to the other cases since none of them uses check_gone.
             c->addChild(zest::createNode("check_gone"), false);
             zest::freeTexture("check_gone");
         },
         "picture \"check_gone\"",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const zest::NodePtr holder = card(100, 100, "check_plate_dark", "check_ink", "Score");
        c.plant(holder);
        screen.recordDrawing([&] { zest::drawNode(holder); });
        CheckRules rules;
        rules.exceptions = c.exceptions;
        const std::vector<std::string> faults = findDrawingFaults(screen.frame, rules);
        if (!c.fault) {
            EXPECT_TRUE(faults.empty()) << all(faults);
        } else {
            // One planted flaw must give one line; a second would mean the check also blames the
            // card's sound parts.
            EXPECT_EQ(faults.size(), 1u) << all(faults);
            EXPECT_TRUE(mentions(faults, c.fault)) << all(faults);
        }
    }
}

TEST_F(ContentCheckTest, AHoverPopupIsNamedWhenItLeavesTheScreenCoversItsButtonOrLiesUnderAnother) {
    ASSERT_TRUE(ready) << screen.errorMessage();
    struct Case {
        const char* what;
        float popupX, popupY;
        bool laterPicture;  // a plate of another tree drawn after it, over it
        bool mayHide;       // a bubble that may stand wholly under a panel
        const char* fault;
    };
    // The button covers (100, 200)-(300, 260) and the popup is 300 x 60. At (100, 300) it hangs 40
    // px below the button; at x = 900 it would end at 1200 on a 1024 px screen; at (150, 180) it
    // reaches down to y = 240, across the button. The last case shows that mayHide excuses a popup
    // that is wholly covered, not one that still shows in part.
    const Case cases[] = {
        {"beside its button", 100, 300, false, false, nullptr},
        {"past the screen's right edge", 900, 300, false, false, "leaves the screen"},
        {"over its own button", 150, 180, false, false, "covers its control"},
        {"under a plate drawn after it", 100, 300, true, false, "lies under"},
        {"a bubble half under a plate", 100, 300, true, true, "lies under"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The button: a small plate at (100, 200), 200 x 60.
        const zest::NodePtr button = card(100, 200, "check_plate_small", "check_ink", "Play");
        const zest::NodePtr popup =
            card(c.popupX, c.popupY, "check_plate_dark", "check_ink", "Start the game");
        // Offset by (40, 20) from the popup, so it covers 200 x 40 px of it and leaves the rest in
        // view. It is built for every case but drawn only when laterPicture is set.
        const zest::NodePtr later =
            card(c.popupX + 40, c.popupY + 20, "check_plate_small", "check_ink", "Over");
        // Drawing order is what the check judges by: the later plate counts as lying over the
        // popup because it comes after it.
        screen.recordDrawing([&] {
            zest::drawNode(button);
            zest::drawNode(popup);
            if (c.laterPicture) zest::drawNode(later);
        });
        // Keeps a raw pointer to the popup's root, so `popup` must stay alive until the check has
        // run. The control's box comes from the recorded frame and therefore can't be filled in
        // before the drawing.
        Popup p;
        p.name = "the play hint";
        p.root = popup.get();
        p.control = screen.frame.boxOfRoots({button.get()});
        p.mayHide = c.mayHide;
        const std::vector<std::string> faults = findPopupFaults(screen.frame, {p}, CheckRules());
        if (!c.fault) {
            EXPECT_TRUE(faults.empty()) << all(faults);
        } else {
            EXPECT_EQ(faults.size(), 1u) << all(faults);
            EXPECT_TRUE(mentions(faults, c.fault)) << all(faults);
            EXPECT_TRUE(mentions(faults, "the play hint")) << all(faults);
        }
    }
}

TEST_F(ContentCheckTest, ABubbleWhollyUnderAPanelIsNotSeenAndAnExceptedCoverIsLetPass) {
    ASSERT_TRUE(ready) << screen.errorMessage();
    // A small card wholly under a larger one drawn after it.
    const zest::NodePtr bubble = card(120, 100, "check_plate_small", "check_ink", "Letter");
    // Covers (100, 100)-(400, 160), which takes in the whole of the bubble's (120, 100)-(320,
    // 160).
    const zest::NodePtr panel = card(100, 100, "check_plate_dark", "check_ink", "Menu");
    screen.recordDrawing([&] {
        zest::drawNode(bubble);
        zest::drawNode(panel);
    });
    Popup p;
    p.name = "the letter";
    p.root = bubble.get();
    p.mayHide = true;
    EXPECT_TRUE(findPopupFaults(screen.frame, {p}, CheckRules()).empty());
    // The same frame is judged again with only this flag changed, so the fault that now appears
    // comes from the flag alone.
    p.mayHide = false;
    EXPECT_EQ(findPopupFaults(screen.frame, {p}, CheckRules()).size(), 1u);
    CheckRules rules;
    // The star stands for the rest of a name, so the pattern takes in check_plate_dark, the plate
    // of the panel that covers the bubble.
    rules.exceptions.push_back({FaultKind::Popup, "check_plate_*", "a plate planted over it"});
    EXPECT_TRUE(findPopupFaults(screen.frame, {p}, rules).empty());
}

TEST_F(ContentCheckTest, ACaptionOverAWindowOrUpUnderAPlateHoldingThePointerIsNamed) {
    ASSERT_TRUE(ready) << screen.errorMessage();
    // A panel of the screen on the city at (700, 100)-(900, 160), which a
    // caption keeps clear of; a dialog at (300, 300)-(600, 360), with or
    // without a veil over the whole screen.
    const float offPlates[2] = {50, 50}, onDialog[2] = {450, 330}, onPanel[2] = {800, 130};
    // Where the caption goes in the drawing order. NotUp leaves it undrawn although the scene
    // still lists it, and such a caption must not be blamed even with the pointer on a plate.
    enum Drawn { NotUp, UnderTheVeil, OverTheVeil, OverTheDialog };
    struct Case {
        const char* what;
        float captionX, captionY;
        Drawn drawn;
        bool veil;
        // Two floats, x then y, in one of the arrays above.
        const float* pointer;
        const char* fault;  // a part of the line that names it; none for a sound frame
    };
    // Captions are 200 x 60. At (750, 200) one passes below the panel, which ends at y = 160; at
    // (750, 120) it overlaps it. At (350, 320) it crosses the dialog, which is a fault when drawn
    // after it but not by itself when drawn before. At (100, 500) it is clear of the dialog, so
    // only the veil can be at fault. The point (50, 50) lies on the veil too, yet the first case
    // passes: a pointer on the veil doesn't count as resting on a plate.
    const Case cases[] = {
        {"clear of the panel and under the dialog", 750, 200, UnderTheVeil, true, offPlates,
         nullptr},
        {"over the panel", 750, 120, UnderTheVeil, true, offPlates,
         "stands over the main menu (700, 100)-(900, 160)"},
        {"over the dialog", 350, 320, OverTheDialog, true, offPlates,
         "is drawn over the question (\"check_plate_dark\""},
        {"after the dialog but clear of it, without a veil", 100, 500, OverTheDialog, false,
         offPlates, nullptr},
        {"clear of the dialog but over its veil", 100, 500, OverTheVeil, true, offPlates,
         "is drawn over the veil"},
        {"under the dialog, the pointer on its plate", 350, 320, UnderTheVeil, true, onDialog,
         "at (450, 330) on the plate (300, 300)-(600, 360) of the question"},
        {"clear of the panel, the pointer on its plate", 750, 200, UnderTheVeil, true, onPanel,
         "of the main menu"},
        {"not up, the pointer on the dialog's plate", 350, 320, NotUp, true, onDialog, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A full-screen ground under everything else. It isn't listed among the layers below, so
        // captions may stand over it.
        const zest::NodePtr city = card(0, 0, "check_plate_veil", "check_ink", "");
        const zest::NodePtr panel = card(700, 100, "check_plate_small", "check_ink", "Play");
        const zest::NodePtr veil = zest::createNode("check_plate_veil");
        const zest::NodePtr dialog = card(300, 300, "check_plate_dark", "check_ink", "Leave?");
        const zest::NodePtr caption =
            card(c.captionX, c.captionY, "check_plate_small", "check_ink", "The museum");
        // The caption is drawn at most once, at the step its case names. UnderTheVeil keeps that
        // place when no veil is drawn, and it still comes after the panel, so a caption over the
        // panel is judged by where it stands.
        screen.recordDrawing([&] {
            zest::drawNode(city);
            zest::drawNode(panel);
            if (c.drawn == UnderTheVeil) zest::drawNode(caption);
            if (c.veil) zest::drawNode(veil);
            if (c.drawn == OverTheVeil) zest::drawNode(caption);
            zest::drawNode(dialog);
            if (c.drawn == OverTheDialog) zest::drawNode(caption);
        });
        CaptionScene scene;
        Popup p;
        p.name = "the museum's";
        p.root = caption.get();
        scene.captions = {p};
        // The flag parts the two rules: a false layer must be kept clear of, while a true one is a
        // window opened over the city, which a caption may overlap as long as it is drawn beneath.
        // The veil is listed even in the case that doesn't draw it, and must then cause no fault.
        scene.layers = {{"the main menu", panel.get(), false},
                        {"the question", dialog.get(), true},
                        {"the veil", veil.get(), true}};
        scene.pointerX = c.pointer[0];
        scene.pointerY = c.pointer[1];
        const std::vector<std::string> faults =
            findCaptionFaults(screen.frame, scene, CheckRules());
        if (!c.fault) {
            EXPECT_TRUE(faults.empty()) << all(faults);
        } else {
            EXPECT_EQ(faults.size(), 1u) << all(faults);
            EXPECT_TRUE(mentions(faults, c.fault)) << all(faults);
            EXPECT_TRUE(mentions(faults, "caption the museum's at")) << all(faults);
        }
    }
}

// Needs no platform, hence a plain TEST. With the usual formula, (lighter + 0.05) / (darker +
// 0.05), black and white give 1.05 / 0.05 = 21 and two equal colours give 1, the ends of the
// range.
TEST(ContentCheckContrast, RatiosRunFromOneToTwentyOne) {
    EXPECT_NEAR(contrastRatio(luminance(0, 0, 0), luminance(1, 1, 1)), 21.0f, 0.01f);
    EXPECT_NEAR(contrastRatio(luminance(0.5f, 0.5f, 0.5f), luminance(0.5f, 0.5f, 0.5f)), 1.0f,
                0.001f);
    // Mid grey on white is a little under 4:1.
    EXPECT_NEAR(contrastRatio(luminance(0.5f, 0.5f, 0.5f), luminance(1, 1, 1)), 3.98f, 0.02f);
}

TEST_F(ContentCheckTest, ASignIsNamedOffItsOwnBuildingOrOnAnother) {
    ASSERT_TRUE(ready) << screen.errorMessage();
    struct Case {
        const char* what;
        float x, y;      // the sign's point, the middle of its 60 x 20 plate
        const char* on;  // what it stands on; "" an empty site
        // Fragments of all the faults expected, in any order; the number of lines must match too.
        std::vector<std::string> faults;
    };
    // The forge stands at (100, 300)-(300, 360), the harbour above it at
    // (100, 200)-(300, 260).
    const Case cases[] = {
        {"on its own building", 200, 320, "forge", {}},
        {"at the neighbour's foot above its own",
         200,
         262,
         "forge",
         {"stands off forge", "stands on harbour"}},
        {"in the neighbour", 200, 240, "forge", {"stands off forge", "stands on harbour"}},
        {"over an empty site, clear", 500, 320, "", {}},
        {"over an empty site, its plate on the neighbour", 200, 250, "", {"stands on harbour"}},
        {"where its building is not drawn", 500, 320, "barn", {"barn is not drawn"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const zest::NodePtr forge = card(100, 300, "check_plate_small", "check_ink", "");
        const zest::NodePtr harbour = card(100, 200, "check_plate_small", "check_ink", "");
        // Shifts the card by half its plate's size, so that the case's point falls in the middle.
        const zest::NodePtr sign = card(c.x - 30, c.y - 10, "check_plate_sign", "check_ink", "");
        screen.recordDrawing([&] {
            zest::drawNode(harbour);
            zest::drawNode(forge);
            zest::drawNode(sign);
        });
        // The sign's name, forge_2, serves the message; the building it belongs to is found by
        // matching `on` against the names in the second list.
        const std::vector<std::string> faults = findSignsOffTheirPlace(
            {{"forge_2", c.x, c.y, screen.frame.boxOfRoots({sign.get()}), c.on}},
            {{"forge", screen.frame.boxOfRoots({forge.get()}), {}, "city"},
             {"harbour", screen.frame.boxOfRoots({harbour.get()}), {}, "city"}});
        EXPECT_EQ(faults.size(), c.faults.size()) << all(faults);
        for (const std::string& f : c.faults) EXPECT_TRUE(mentions(faults, f)) << all(faults);
        // Whatever the fault, its line has to say which sign it is about. Sound cases have no
        // lines, so the loop passes over them.
        for (const std::string& f : faults) EXPECT_TRUE(mentions({f}, "the sign of forge_2")) << f;
    }
}

}  // namespace
}  // namespace testing_support
