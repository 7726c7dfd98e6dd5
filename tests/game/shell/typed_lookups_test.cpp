/*
 * Runs a small Lua script of node and GUI descriptors before each test, then asks the typed
 * lookups for entries by name and checks the class, the loaded fields and the log. A failed node
 * lookup still hands back a node of the asked class with nothing loaded into it, while a failed
 * button or list lookup hands back an empty handle; both log an error. The log is shared by the
 * calls within a test, so it is cleared wherever lines are counted. The last test needs none of
 * this and compares plain C strings.
 */
#include "shell/typed_lookups.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "support/class_of.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"
#include "z_lua.h"
#include "z_unicode.h"

namespace shell {
namespace {

using testing_support::ScopedFakePlatform;
using testing_support::TempDir;

// One descriptor of each kind the lookups make, each with its own id and x
// so that a loaded object shows where it came from.
const char* const kLookupDescriptors = R"(
IMAGES = {}
local function at(x) return { x = x, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } end
NODES = {
    tl_plain = { id = 'plain', node_data = at(1) },
    tl_image = { type = 1, id = 'image', node_data = at(2) },
    tl_particles = { type = 3, id = 'particles', node_data = at(3), move_particles = true },
    tl_text = { type = 4, id = 'text', node_data = at(4), text = 'Hi' },
}
GUI = {
    tl_button = { type = 1, id = 'button', name = 'ok', node_data = at(5), width = 40, height = 20,
        normal_visual = 'tl_plain', cover_visual = 'tl_plain', pressed_visual = 'tl_plain',
        normal_text = 'tl_text', cover_text = 'tl_text', pressed_text = 'tl_text' },
    tl_label = { type = 7, node_data = at(6), text_node = 'tl_text', text = 'A' },
    tl_list = { type = 2, name = 'mode', node_data = at(7), text = { 'tl_text' },
        caption = { 'one', 'two', 'three' } },
}
)";

std::string utf8(const zest::WideString& text) { return zest::toNarrow(text); }

class TypedLookups : public ::testing::Test {
protected:
    // The script assigns IMAGES, NODES and GUI as whole tables, so entries an earlier test left in
    // the shared Lua state are replaced, not merged.
    void SetUp() override {
        ASSERT_EQ(zest::Lua::State::instance().doFile(dir.write("tables.lua", kLookupDescriptors)),
                  0);
        // Lines logged while the tables were loading would upset the tests that count lines or
        // expect silence.
        platform->logLines.clear();
    }

    ScopedFakePlatform platform;
    TempDir dir;
};

// The class is compared exactly through typeid, so a node of a derived class would fail although
// the typed pointer could hold it.
TEST_F(TypedLookups, MatchingDescriptorsGiveLoadedNodesOfTheirClass) {
    zest::TextNodePtr text = getTextNode("tl_text");
    std::shared_ptr<zest::ImageNode> image = getImageNode("tl_image");
    std::shared_ptr<zest::ParticleNode> particles = getParticleNode("tl_particles");
    ASSERT_TRUE(text && image && particles);
    EXPECT_EQ(classOf(*text), typeid(zest::TextNode));
    EXPECT_EQ(classOf(*image), typeid(zest::ImageNode));
    EXPECT_EQ(classOf(*particles), typeid(zest::ParticleNode));
    EXPECT_EQ(text->getId(), "text");
    EXPECT_EQ(utf8(text->getWideText()), "Hi");
    EXPECT_EQ(image->getId(), "image");
    EXPECT_EQ(image->getLocal().x, 2.0f);
    EXPECT_EQ(particles->getId(), "particles");
    // This comes from move_particles = true in the descriptor; an unloaded particle node answers
    // false, as the next test shows.
    EXPECT_TRUE(particles->moveParticles());
    // Both failure messages for nodes start with "node [", so one search rules out either.
    EXPECT_FALSE(platform->logged("node ["));
}

TEST_F(TypedLookups, WrongOrMissingDescriptorStillGivesAnUnloadedNodeOfTheAskedClass) {
    struct Case {
        const char* lookup;
        const char* name;
        const char* log;
    };
    // tl_plain gives no type and is reported as type 0, so it too is refused where an image is
    // asked for.
    const Case cases[] = {
        {"text", "tl_image", "node [tl_image] has type 1, required type 4"},
        {"text", "tl_nowhere", "node [tl_nowhere] not found"},
        {"image", "tl_text", "node [tl_text] has type 4, required type 1"},
        {"image", "tl_plain", "node [tl_plain] has type 0, required type 1"},
        {"particles", "tl_image", "node [tl_image] has type 1, required type 3"},
        {"particles", "tl_nowhere", "node [tl_nowhere] not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lookup) + " from " + c.name);
        platform->logLines.clear();
        const std::string lookup = c.lookup;
        zest::NodePtr node;
        // The text and particle branches keep the typed pointer long enough to check the class's
        // own content, then pass it on as a plain node for the checks they share.
        if (lookup == "text") {
            zest::TextNodePtr text = getTextNode(c.name);
            ASSERT_TRUE(text);
            EXPECT_TRUE(text->getWideText().empty());
            node = text;
        } else if (lookup == "image") {
            node = getImageNode(c.name);
            ASSERT_TRUE(node);
            EXPECT_EQ(classOf(*node), typeid(zest::ImageNode));
        } else {
            std::shared_ptr<zest::ParticleNode> particles = getParticleNode(c.name);
            ASSERT_TRUE(particles);
            EXPECT_FALSE(particles->moveParticles());
            node = particles;
        }
        // Had the wrong descriptor been loaded after all, tl_image would show here as id "image"
        // and x 2.
        EXPECT_TRUE(node->getId().empty());
        EXPECT_EQ(node->getLocal().x, 0.0f);
        // Fatal on purpose: the failure message below reads logLines[0], which needs a line to be
        // there.
        ASSERT_EQ(platform->logLines.size(), 1u);
        EXPECT_TRUE(platform->logged(c.log)) << platform->logLines[0];
        EXPECT_TRUE(platform->logged("Error"));
    }
}

TEST_F(TypedLookups, EveryCallMakesANewNode) {
    zest::TextNodePtr first = getTextNode("tl_text");
    zest::TextNodePtr second = getTextNode("tl_text");
    // Both handles are still held, so different addresses mean two live nodes, and the changed
    // text below shows that they share no content either.
    EXPECT_NE(first, second);
    second->setText("Changed");
    EXPECT_EQ(utf8(first->getWideText()), "Hi");
}

TEST_F(TypedLookups, ButtonDescriptorGivesAButton) {
    zest::Gui::ButtonPtr button = getButton("tl_button");
    ASSERT_TRUE(button);
    EXPECT_EQ(classOf(*button), typeid(zest::Gui::Button));
    EXPECT_EQ(button->getName(), "ok");
    EXPECT_EQ(button->getLocal().x, 5.0f);
    EXPECT_NE(getButton("tl_button"), button);
}

TEST_F(TypedLookups, WrongOrMissingButtonDescriptorGivesAnEmptyHandle) {
    struct Case {
        const char* name;
        const char* log;
    };
    const Case cases[] = {
        {"tl_label", "gui element [tl_label] has type 7, required type 1"},
        {"tl_nowhere", "gui element [tl_nowhere] not found"},
        // A node descriptor is no GUI descriptor.
        {"tl_text", "gui element [tl_text] not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform->logLines.clear();
        EXPECT_FALSE(getButton(c.name));
        ASSERT_EQ(platform->logLines.size(), 1u);
        EXPECT_TRUE(platform->logged(c.log)) << platform->logLines[0];
        EXPECT_TRUE(platform->logged("Error"));
    }
}

TEST_F(TypedLookups, ListDescriptorGivesAListAndAnyOtherAnEmptyHandle) {
    std::shared_ptr<zest::Gui::List> list = getGuiList("tl_list");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getName(), "mode");
    EXPECT_EQ(list->getLocal().x, 7.0f);
    // The count follows the three captions, not the text list, which names a single node.
    EXPECT_EQ(list->getCount(), 3);
    EXPECT_NE(getGuiList("tl_list"), list);
    platform->logLines.clear();
    EXPECT_FALSE(getGuiList("tl_button"));
    EXPECT_TRUE(platform->logged("gui element [tl_button] has type 1, required type 2"));
    EXPECT_FALSE(getGuiList("tl_nowhere"));
    EXPECT_TRUE(platform->logged("gui element [tl_nowhere] not found"));
}

TEST_F(TypedLookups, StringsDifferInAnyCharacterOrInLength) {
    struct Case {
        const char* a;
        const char* b;
        bool differ;
    };
    // The unequal lengths come in both orders, since a comparison that stopped at the end of one
    // string would get one order right and the other wrong.
    const Case cases[] = {
        {"abc", "abc", false}, {"abc", "abd", true}, {"abc", "ab", true},
        {"ab", "abc", true},   {"", "", false},      {"", "a", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(stringsDiffer(c.a, c.b), c.differ);
    }
}

}  // namespace
}  // namespace shell
