/*
 * Checks the scene's flat list of nodes: how trees enter and leave it, how it is sorted, and what
 * is drawn from it. Nodes are added or removed first, updateScene then applies removals, updates
 * the nodes and sorts, and renderSceneLayer draws one layer in that order. Marked nodes record
 * their drawing, and drawn() returns the marks in sequence. The scene is a single shared instance,
 * so the tests reach it through free functions and Scene::instance(). Several cases change the
 * list from inside a node's own update.
 */
#include "z_scene.h"

#include <gtest/gtest.h>

#include "z_node_factory.h"
#include "z_node_fixture.h"

namespace zest {
namespace {

using testing_nodes::markNode;
using testing_nodes::MarkNode;
using testing_nodes::NodeTest;

class SceneTest : public NodeTest {};

std::shared_ptr<MarkNode> placed(int mark, int layer, float z) {
    auto n = markNode(mark);
    n->setLayer(layer, false);
    n->setZ(z);
    return n;
}

TEST_F(SceneTest, SceneDrawsOneLayerByDepthThenOrderOfEntry) {
    auto deep = placed(1, 5, 1);
    auto shallow = placed(2, 5, 0);
    auto other = placed(3, 4, -5);
    auto tieFirst = placed(4, 5, 0.5f);
    auto tieSecond = placed(5, 5, 0.5f);
    for (const NodePtr& n : std::vector<NodePtr>{deep, shallow, other, tieFirst, tieSecond})
        addToScene(n);
    updateScene();
    renderSceneLayer(5);
    // Depths are 0 for mark 2, 0.5 for marks 4 and 5, and 1 for mark 1. The tie keeps the order of
    // entry, which needs a stable order. Mark 3 has the lowest depth but sits on layer 4.
    EXPECT_EQ(drawn(), (std::vector<int>{2, 4, 5, 1}));
    renderSceneLayer(4);
    EXPECT_EQ(drawn(), std::vector<int>{3});
    renderSceneLayer(6);
    EXPECT_TRUE(drawn().empty());

    // A change of depth re-sorts at the next update.
    shallow->setZ(10);
    // setZ only flags the list as unsorted; the order changes when updateScene runs.
    EXPECT_TRUE(Scene::instance().needsSort());
    updateScene();
    renderSceneLayer(5);
    EXPECT_EQ(drawn(), (std::vector<int>{4, 5, 1, 2}));
}

TEST_F(SceneTest, SceneOrdersChildrenByTheirWorldDepth) {
    auto root = placed(1, 2, 5);
    auto child = placed(2, 2, -6);
    auto onTop = placed(3, 2, 0);
    // The child is attached before the root is added, and it enters the scene along with the root.
    root->addChild(child, false);
    addToScene(root);
    addToScene(onTop);
    updateScene();
    // The child sits at world z -1, below the free node at 0.
    renderSceneLayer(2);
    // World depths are -1, 0 and 5, so a child can be drawn before its own parent, with an
    // unrelated node between them.
    EXPECT_EQ(drawn(), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(child->getWorld().z, -1.0f);
}

TEST_F(SceneTest, SceneListsEachNodeOnce) {
    auto a = markNode(1), b = markNode(2);
    addToScene(a);
    addToScene(b);
    addToScene(a);
    EXPECT_EQ(Scene::instance().nodes().size(), 2u);

    // Removed and added again before the update: one active entry, in place.
    removeFromScene(a);
    EXPECT_TRUE(a->isLeavingScene());
    addToScene(a);
    EXPECT_TRUE(a->isInScene());
    EXPECT_FALSE(a->isLeavingScene());
    updateScene();
    ASSERT_EQ(Scene::instance().nodes().size(), 2u);
    EXPECT_EQ(Scene::instance().nodes()[0], a);
}

TEST_F(SceneTest, SceneTakesWholeTreesAndLetsThemGoAtTheNextUpdate) {
    NodePtr root = createEmptyNode();
    auto a = markNode(1), b = markNode(2);
    root->addChild(a, false);
    a->addChild(b, false);
    addToScene(root);
    EXPECT_TRUE(b->isInScene());
    EXPECT_EQ(Scene::instance().nodes().size(), 3u);

    // A child added to a listed node joins the list when asked to.
    auto late = markNode(3);
    root->addChild(late, true);
    EXPECT_TRUE(late->isInScene());

    removeFromScene(root);
    EXPECT_TRUE(b->isLeavingScene());
    // Still drawn until the update.
    renderSceneLayer(0);
    // Four nodes are listed, but the root is an empty node without a mark, so three marks appear.
    EXPECT_EQ(drawn().size(), 3u);
    updateScene();
    EXPECT_TRUE(Scene::instance().nodes().empty());
    EXPECT_FALSE(b->isInScene());
    EXPECT_FALSE(b->isLeavingScene());
    // Leaving the scene doesn't take the tree apart: parent and child links remain for a later
    // return.
    EXPECT_EQ(a->getChild(0), b);
}

TEST_F(SceneTest, SceneDrawsANodeInTheFrameItsEffectKillsIt) {
    setTables(
        "spark = { fx = 'quick', die_with_fx_stop = true, type = 0, node_data = { hscale = 1, "
        "vscale = 1, color = { 255, 255, 255, 255 } } }",
        "quick = { stopflags = 1, lifetime = 250 }");
    // The spark has no mark of its own, so a marked child shows whether its tree is still drawn.
    auto holder = markNode(9);
    NodePtr spark = createNode("spark");
    spark->addChild(holder, false);
    addToScene(spark);
    updateScene();
    EXPECT_FALSE(spark->isAlive());
    renderSceneLayer(0);
    // The effect ended and killed the node during the update, yet its entry stays for this frame's
    // drawing. The following update drops it.
    EXPECT_EQ(drawn(), std::vector<int>{9});
    updateScene();
    EXPECT_TRUE(Scene::instance().nodes().empty());
    EXPECT_FALSE(spark->isInScene());
}

// A listed node whose update adds nodes to the list: the walk goes on safely;
// the newcomers are placed and drawn now and updated from the next frame on.
TEST_F(SceneTest, SceneGainingEntriesDuringItsUpdate) {
    // Declared ahead of the spawner, whose callback refers to it, so it outlives that callback.
    std::vector<std::shared_ptr<MarkNode>> spawned;
    auto spawner = markNode(1);
    spawner->onUpdate = [&](MarkNode&) {
        // Sixty-four additions to a list of one are meant to outgrow its storage during the walk;
        // an iterator or reference held across the callback would then dangle.
        for (int i = 0; i < 64; ++i) {
            auto n = markNode(2);
            n->setPosition(5, 6, false);
            spawned.push_back(n);
            addToScene(n);
        }
    };
    addToScene(spawner);
    updateScene();
    spawner->onUpdate = nullptr;
    ASSERT_EQ(Scene::instance().nodes().size(), 65u);
    // The newcomer has a world position but no update yet, so placing nodes happens apart from
    // updating them.
    EXPECT_EQ(spawned[0]->updates, 0);
    EXPECT_EQ(spawned[63]->getWorld().x, 5.0f);
    renderSceneLayer(0);
    EXPECT_EQ(drawn().size(), 65u);
    updateScene();
    EXPECT_EQ(spawned[0]->updates, 1);
}

TEST_F(SceneTest, SceneClearedDuringItsUpdate) {
    auto a = markNode(1), b = markNode(2);
    a->onUpdate = [](MarkNode&) { clearScene(); };
    addToScene(a);
    addToScene(b);
    updateScene();
    EXPECT_TRUE(Scene::instance().nodes().empty());
    EXPECT_FALSE(a->isInScene());
    // The walk has to notice that the list was emptied under it and stop before reaching b.
    EXPECT_EQ(b->updates, 0);
}

TEST_F(SceneTest, ClearSceneReleasesEveryHandleAtOnce) {
    auto a = markNode(1);
    std::weak_ptr<MarkNode> weak = a;
    addToScene(a);
    removeFromScene(a);
    a.reset();
    // The test gave up its own handle, so the entry marked for removal is what keeps the node
    // alive. clearScene must drop such entries too, without waiting for an update.
    EXPECT_FALSE(weak.expired());
    clearScene();
    EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace zest
