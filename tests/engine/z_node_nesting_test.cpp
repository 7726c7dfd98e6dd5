#include "z_node_nesting.h"

#include <gtest/gtest.h>

#include <lua.hpp>
#include <string>

#include "support/class_of.h"
#include "z_node_factory.h"
#include "z_node_fixture.h"

namespace zest {
namespace {

using testing_nodes::NodeTest;

class DescriptorNestingTest : public NodeTest {
protected:
    void SetUp() override {
        setTables(
            "leaf = { id = 'leaf', node_data = { hscale = 1, vscale = 1 } },\n"
            "loop = { id = 'loop', node_data = { x = 1, hscale = 1, vscale = 1 }, "
            "children = { 'loop', 'leaf' } },\n"
            "twice = { id = 'twice', node_data = { hscale = 1, vscale = 1 }, "
            "children = { 'twice', 'twice' } },\n"
            "ping = { id = 'ping', node_data = { hscale = 1, vscale = 1 }, "
            "children = { 'pong' } },\n"
            "pong = { id = 'pong', node_data = { hscale = 1, vscale = 1 }, "
            "children = { 'ping', 'leaf' } }");
        // deep0 -> deep1 -> ... -> deep32, the last without children: a chain
        // of 32 from deep1, one more from deep0.
        ASSERT_EQ(luaL_dostring(Lua::State::instance().raw(),
                                "for i = 0, 32 do\n"
                                "  NODES['deep' .. i] = { id = 'deep', node_data = {},\n"
                                "    children = i < 32 and { 'deep' .. (i + 1) } or nil }\n"
                                "end"),
                  0);
        platform_->logLines.clear();
    }

    // The nodes on the way down through each first child, the start included.
    static int chainLength(NodePtr node) {
        int length = 0;
        for (; node; node = node->getChild(0)) ++length;
        return length;
    }

    static int treeSize(const NodePtr& node) {
        int size = 1;
        for (const NodePtr& child : node->getChildren()) size += treeSize(child);
        return size;
    }

    int nestingErrors() {
        int count = 0;
        for (const std::string& line : platform_->logLines)
            if (line.find("entries deep") != std::string::npos) ++count;
        return count;
    }
};

TEST_F(DescriptorNestingTest, ChildListNamingItsOwnEntryLoadsUpToTheLimitAndSiblingsStillLoad) {
    NodePtr root;
    ASSERT_NO_THROW(root = createNode("loop"));
    EXPECT_EQ(chainLength(root), kMaxDescriptorNesting);
    int level = 1;
    for (NodePtr n = root; n; n = n->getChild(0), ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(n->getId(), "loop");
        EXPECT_EQ(n->getLocal().x, 1.0f);
        if (level < kMaxDescriptorNesting) {
            ASSERT_EQ(n->getChildCount(), 2);
            EXPECT_EQ(n->getChild(1)->getId(), "leaf");
        } else {
            // Both children would lie past the limit.
            EXPECT_EQ(n->getChildCount(), 0);
        }
    }
    ASSERT_EQ(platform_->logLines.size(), 1u);
    EXPECT_TRUE(platform_->logged("Error"));
    EXPECT_TRUE(platform_->logged("node [loop] lies more than 32 entries deep under [loop]"));
    EXPECT_TRUE(platform_->logged("z_node_nesting"));

    // The tree is whole and usable.
    drawNode(root);
}

TEST_F(DescriptorNestingTest, EveryShapeOfCycleStopsWithOneError) {
    struct Case {
        const char* name;
        int chain;
        int size;
    };
    const Case cases[] = {
        // 32 loops, a leaf beside each but the deepest.
        {"loop", 32, 32 + 31},
        // The second naming is cut at once: no doubling per level.
        {"twice", 32, 32},
        // ping and pong alternate; the pongs at levels 2 to 30 hold a leaf.
        {"ping", 32, 32 + 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform_->logLines.clear();
        NodePtr root;
        ASSERT_NO_THROW(root = createNode(c.name));
        EXPECT_EQ(chainLength(root), c.chain);
        EXPECT_EQ(treeSize(root), c.size);
        EXPECT_EQ(nestingErrors(), 1);
        EXPECT_EQ(platform_->logLines.size(), 1u);
    }
}

TEST_F(DescriptorNestingTest, ChainsWithinTheLimitLoadWholeAndTheNextLoadStartsAfresh) {
    createNode("loop");
    platform_->logLines.clear();

    EXPECT_EQ(chainLength(createNode("deep1")), 32);
    EXPECT_TRUE(platform_->logLines.empty());

    // One more level than the limit, with no cycle: the last entry is left out.
    EXPECT_EQ(chainLength(createNode("deep0")), 32);
    EXPECT_TRUE(platform_->logged("node [deep32] lies more than 32 entries deep under [deep0]"));
    EXPECT_EQ(nestingErrors(), 1);

    // A typed node past the limit is of its class, unloaded.
    platform_->logLines.clear();
    EXPECT_EQ(classOf(*createTypedNode(kNodeTypePlain, "twice")), typeid(Node));
    EXPECT_EQ(nestingErrors(), 1);
}

}  // namespace
}  // namespace zest
