#include "field/bomb_node.h"

#include <gtest/gtest.h>

#include <lua.hpp>
#include <memory>
#include <string>
#include <vector>

#include "support/fake_platform.h"
#include "z_image_node.h"
#include "z_lua.h"
#include "z_node_factory.h"
#include "z_random.h"
#include "z_texture.h"

namespace field {
namespace {

using testing_support::ScopedFakePlatform;

// An 8-frame loop of 100 ms frames; a bomb with a spark of three
// displacements and a glint without any; a bomb without companions; and
// descriptors that are wrong in the ways content can be.
const char* const kNodes = R"(
COUNTER = { eight = { 0, 0, 0, 7, 0, -10000, 0, 1, false, 100 } }
IMAGES = {}
local white = { 255, 255, 255, 255 }
NODES = {
    body = { type = 2, image = 'nothing', counter = 'eight', node_data = { hscale = 1, vscale = 1, color = white } },
    spark = { type = 1, image = 'nothing', node_data = { hscale = 1, vscale = 1, color = white } },
    glint = { type = 1, image = 'nothing', node_data = { x = 50, y = 50, hscale = 1, vscale = 1, color = white } },
    bomb = { type = 100, bomb_node = 'body', node_data = { x = 100, y = 200, hscale = 1, vscale = 1, color = white },
             framedata = { { node = 'spark', displacement = { { 10, 1 }, { 20, 2 }, { 30, 3 } } },
                           { node = 'glint' } } },
    bare = { type = 100, bomb_node = 'body', node_data = { hscale = 1, vscale = 1, color = white },
             framedata = {} },
    broken = { type = 100, bomb_node = 'spark', node_data = { hscale = 1, vscale = 1, color = white },
               framedata = { 'spark', { node = 'spark', displacement = { { 5, 6 }, 7, { 'x' }, { 8, 9 } } } } },
}
)";

class BombNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        zest::seedRandom(3);
        zest::initTextures();
        registerBombNode();
        ASSERT_EQ(luaL_dostring(zest::Lua::State::instance().raw(), kNodes), 0);
        fake_->frameDelta = 0.1f;
    }
    void TearDown() override { zest::freeAllTextures(); }

    std::shared_ptr<BombNode> bomb(const std::string& name) {
        return std::dynamic_pointer_cast<BombNode>(zest::createNode(name));
    }
    static int frameOf(const BombNode& b) {
        return std::static_pointer_cast<zest::AnimNode>(b.mainNode())->counter().frame();
    }
    // Updates, transforms and draws the bomb as its owner would.
    void draw(const zest::NodePtr& node) {
        fake_->quads.clear();
        zest::drawNode(node);
    }

    ScopedFakePlatform fake_;
};

TEST_F(BombNodeTest, ADescriptorOfType100MakesABombNodeWithItsParts) {
    auto b = bomb("bomb");
    ASSERT_TRUE(b);
    ASSERT_TRUE(std::dynamic_pointer_cast<zest::AnimNode>(b->mainNode()));
    EXPECT_EQ(b->mainNode()->getParent(), b.get());
    ASSERT_EQ(b->frames().size(), 2u);
    for (const BombNode::FrameEntry& e : b->frames())
        EXPECT_EQ(e.node->getParent(), b->mainNode().get());
    EXPECT_EQ(b->frames()[0].displacements.size(), 3u);
    EXPECT_TRUE(b->frames()[1].displacements.empty());
    // Neither is in a child list.
    EXPECT_EQ(b->getChildCount(), 0);
    EXPECT_EQ(b->mainNode()->getChildCount(), 0);
}

// Over the eight frames of the main animation the spark steps through its
// three places, 0 1 2 0 1 2 0 1; the glint without places sits at the main
// node's origin.
TEST_F(BombNodeTest, CompanionsFollowTheMainFramesModuloTheirPlaces) {
    auto b = bomb("bomb");
    ASSERT_TRUE(b);
    std::vector<int> seenFrames, seenPlaces;
    for (int step = 0; step < 80 && seenFrames.size() < 8; ++step) {
        b->update(true);
        const int f = frameOf(*b);
        if (!seenFrames.empty() && seenFrames.back() == f) continue;
        seenFrames.push_back(f);
        const zest::hgeVector p = b->frames()[0].node->getPosition();
        seenPlaces.push_back(static_cast<int>(p.x) / 10 - 1);
        EXPECT_EQ(p.y, static_cast<float>(f % 3 + 1));
        EXPECT_EQ(b->frames()[1].node->getPosition().x, 0.0f);
        EXPECT_EQ(b->frames()[1].node->getPosition().y, 0.0f);
    }
    EXPECT_EQ(seenFrames, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(seenPlaces, (std::vector<int>{0, 1, 2, 0, 1, 2, 0, 1}));
}

// The companions hang from the main node, which hangs from the bomb node:
// moving the bomb moves them all; they are drawn over the main node.
TEST_F(BombNodeTest, DrawsTheMainNodeThenTheCompanionsWhereTheBombStands) {
    struct Case {
        const char* name;
        float x, y;
        size_t quads;
    };
    const Case cases[] = {{"bomb", 100, 200, 3}, {"bomb", 400, 10, 3}, {"bare", 70, 80, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.x));
        auto b = bomb(c.name);
        ASSERT_TRUE(b);
        b->setPosition(c.x, c.y);
        draw(b);
        ASSERT_EQ(fake_->quads.size(), c.quads);
        // Quads are drawn around their hot spot; compare their shifts.
        const float mainX = fake_->quads[0].v[0].x, mainY = fake_->quads[0].v[0].y;
        if (c.quads < 3) continue;
        EXPECT_FLOAT_EQ(fake_->quads[1].v[0].x - mainX, 10);  // frame 0: first place
        EXPECT_FLOAT_EQ(fake_->quads[1].v[0].y - mainY, 1);
        EXPECT_FLOAT_EQ(fake_->quads[2].v[0].x - mainX, 0);
    }
    auto a = bomb("bomb");
    auto b = bomb("bomb");
    b->setPosition(130, 250);
    draw(a);
    const float ax = fake_->quads[1].v[0].x, ay = fake_->quads[1].v[0].y;
    draw(b);
    EXPECT_FLOAT_EQ(fake_->quads[1].v[0].x - ax, 30);
    EXPECT_FLOAT_EQ(fake_->quads[1].v[0].y - ay, 50);
}

// A clone has the same parts, copied and hung from the clone, and starts
// from the default base data rather than the source's.
TEST_F(BombNodeTest, ACloneCopiesThePartsAndStartsFromDefaultBaseData) {
    auto b = bomb("bomb");
    ASSERT_TRUE(b);
    ASSERT_EQ(b->getBase().x, 100);
    auto c = std::dynamic_pointer_cast<BombNode>(b->copy(true));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->getBase().x, 0);
    EXPECT_EQ(c->getBase().y, 0);
    ASSERT_TRUE(c->mainNode());
    EXPECT_NE(c->mainNode(), b->mainNode());
    EXPECT_TRUE(std::dynamic_pointer_cast<zest::AnimNode>(c->mainNode()));
    EXPECT_EQ(c->mainNode()->getParent(), c.get());
    ASSERT_EQ(c->frames().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NE(c->frames()[i].node, b->frames()[i].node);
        EXPECT_EQ(c->frames()[i].node->getParent(), c->mainNode().get());
        EXPECT_EQ(c->frames()[i].displacements.size(), b->frames()[i].displacements.size());
    }
    // The source going leaves the clone whole.
    b.reset();
    draw(c);
    EXPECT_EQ(fake_->quads.size(), 3u);
}

// A companion entry that is no table and places that are no {x, y} pair are
// skipped with an Error naming the descriptor; a main node of the wrong
// type is an unloaded animated node whose frame stays 0.
TEST_F(BombNodeTest, MalformedEntriesAreSkippedAndNamed) {
    auto b = bomb("broken");
    ASSERT_TRUE(b);
    EXPECT_TRUE(fake_->logged("node [broken]: framedata entry 1 is no table; skipped"));
    EXPECT_TRUE(
        fake_->logged("node [broken]: framedata entry 2, displacement 2 is no {x, y} pair"));
    EXPECT_TRUE(
        fake_->logged("node [broken]: framedata entry 2, displacement 3 is no {x, y} pair"));
    EXPECT_TRUE(fake_->logged("node [spark] has type 1, required type 2"));
    ASSERT_EQ(b->frames().size(), 1u);
    ASSERT_EQ(b->frames()[0].displacements.size(), 2u);
    EXPECT_EQ(b->frames()[0].displacements[1].x, 8);
    for (int i = 0; i < 5; ++i) b->update(true);
    EXPECT_EQ(frameOf(*b), 0);
    EXPECT_EQ(b->frames()[0].node->getPosition().x, 5);
}

}  // namespace
}  // namespace field
