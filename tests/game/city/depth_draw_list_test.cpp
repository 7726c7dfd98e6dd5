/*
 * Fills a list of nodes sorted by screen row and checks the order in which flush() draws them.
 * Nodes write a number into a shared log when drawn, so the drawing order can be compared as a
 * list of ints. Further tests cover clamped rows, the limit per row and how long the list keeps
 * its nodes alive.
 */
#include "city/depth_draw_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "shell/module_state.h"

namespace {

// A node that writes its number into a shared log when drawn.
class MarkNode : public zest::Node {
public:
    // The log is borrowed and must outlive any drawing of the node.
    MarkNode(int id, std::vector<int>* log) : id_(id), log_(log) {}
    void renderSelf() override { log_->push_back(id_); }

private:
    int id_;
    std::vector<int>* log_;
};

class DepthDrawListTest : public ::testing::Test {
protected:
    zest::NodePtr mark(int id, float y = 0) {
        auto n = std::make_shared<MarkNode>(id, &drawn);
        n->setPosition(0, y, false);
        return n;
    }
    std::unique_ptr<city::DepthDrawList> list = std::make_unique<city::DepthDrawList>();
    std::vector<int> drawn;
};

// 300.9 and 300.2 both truncate to row 300 and keep their order of adding, while 301.0 draws after
// them although it was added first.
TEST_F(DepthDrawListTest, RowsDrawBackToFrontInTheOrderOfAdding) {
    list->addFront(mark(9));
    list->addAtNodeY(mark(3, 301.0f));
    list->addAtNodeY(mark(1, 300.9f));
    list->addAtNodeY(mark(2, 300.2f));
    list->addBack(mark(0));
    list->flush();
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2, 3, 9}));
}

TEST_F(DepthDrawListTest, RowsOutsideTheScreenAreClamped) {
    struct Case {
        const char* what;
        float y;
        int row;
    };
    const Case cases[] = {
        {"just above the last screen row", 767.5f, 767},
        {"far below the screen", 900.0f, 767},
        {"a y just above zero truncates to the back row", -0.5f, 0},
        {"a y far above the screen", -40.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list->addAtNodeY(mark(1, c.y));
        EXPECT_EQ(list->count(c.row), 1);
        // Empties the row, or the next case on it would count 2.
        list->flush();
    }
    // An explicit row may reach 768, one past the 767 where a node's own y stops.
    list->addAtRow(mark(1), 900);
    EXPECT_EQ(list->count(768), 1);
    list->addAtRow(mark(1), -3);
    EXPECT_EQ(list->count(0), 1);
}

TEST_F(DepthDrawListTest, NodesBelowTheScreenStillDrawBeforeTheFrontRow) {
    list->addFront(mark(2));
    list->addAtNodeY(mark(1, 900.0f));
    list->flush();
    EXPECT_EQ(drawn, (std::vector<int>{1, 2}));
}

TEST_F(DepthDrawListTest, ARowDrawsAtMostNinetyNineEntriesAFrame) {
    // Entries 0 to 98 are drawn; the later 51 are dropped, not kept for the next flush.
    for (int i = 0; i < 150; ++i) list->addAtRow(mark(i), 10);
    list->flush();
    ASSERT_EQ(drawn.size(), 99u);
    EXPECT_EQ(drawn.front(), 0);
    EXPECT_EQ(drawn.back(), 98);
}

TEST_F(DepthDrawListTest, AFlushEmptiesTheListAndASecondDrawsNothing) {
    list->addAtRow(mark(4), 5);
    list->flush();
    EXPECT_FALSE(list->dirty());
    EXPECT_EQ(list->count(5), 0);
    list->flush();
    EXPECT_EQ(drawn, (std::vector<int>{4}));
}

TEST_F(DepthDrawListTest, TheListKeepsANodeAliveUntilItsSlotIsReused) {
    std::weak_ptr<zest::Node> watch;
    {
        zest::NodePtr n = mark(1);
        watch = n;
        list->addAtRow(n, 7);
    }
    // Flushing resets the count but leaves the pointer in its slot; the next node added to row 7
    // overwrites it and frees the old one.
    list->flush();
    EXPECT_FALSE(watch.expired());
    list->addAtRow(mark(2), 7);
    EXPECT_TRUE(watch.expired());
}

// The city's one list: what a screen added and never flushed is neither drawn
// nor kept alive after the game's reset.
TEST_F(DepthDrawListTest, TheGameResetEmptiesTheCityListAndLetsItsNodesGo) {
    zest::NodePtr node = mark(4);
    std::weak_ptr<zest::Node> watch = node;
    // Moved in, so the list is the only owner left.
    city::depthDrawList().addAtRow(std::move(node), 12);
    shell::resetGame();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(city::depthDrawList().count(12), 0);
    EXPECT_FALSE(city::depthDrawList().dirty());
    city::depthDrawList().flush();
    EXPECT_TRUE(drawn.empty());
}

}  // namespace
