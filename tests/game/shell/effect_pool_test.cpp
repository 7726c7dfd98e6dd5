/*
 * Checks the two pools that keep short-lived effect nodes in a fixed number of slots. Playing an
 * effect hands out a key, which leads to the slot and from there to the node, and render frees the
 * slots whose effects or nodes have ended. The scene node maker is global; the fixture replaces it
 * with one whose nodes carry an effect that has already ended, so a single render is enough to see
 * one dropped.
 */
#include "shell/effect_pool.h"

#include <gtest/gtest.h>

#include <memory>

#include "shell/scene_nodes.h"
#include "support/fake_platform.h"
#include "z_fx.h"

namespace shell {
namespace {

// Sets the inherited effect handle directly, so a node can carry an effect that no content
// describes.
class EffectNode : public zest::Node {
public:
    void attach(zest::FxPtr fx) { fx_ = std::move(fx); }
};

class EffectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        setSceneNodeMaker([](const std::string&) {
            auto node = std::make_shared<EffectNode>();
            node->attach(zest::FxPtr(new zest::Fx()));  // a new effect counts as ended
            return node;
        });
    }
    // The maker is shared by the whole program, so it is put back for the tests that follow.
    void TearDown() override { setSceneNodeMaker(nullptr); }
    testing_support::ScopedFakePlatform platform;
};

// 999999998 is the highest key and 0 follows it. The count stays clear of -1, which the pools
// return when they are full.
TEST(EffectKeys, CountFromOneAndWrapToZero) {
    EXPECT_EQ(nextEffectKey(0), 1);
    EXPECT_EQ(nextEffectKey(999999997), 999999998);
    EXPECT_EQ(nextEffectKey(999999998), 0);
}

TEST_F(EffectPoolTest, AFullPoolRefusesAndAFreedSlotIsReusedFirst) {
    auto pool = std::make_unique<EffectPool>();
    for (int i = 1; i <= EffectPool::kSlots; ++i) ASSERT_EQ(pool->playAt("spark", "", 1, 2), i);
    EXPECT_EQ(pool->playAt("spark", "", 1, 2), -1);
    EXPECT_EQ(pool->usedCount(), EffectPool::kSlots);

    pool->nodeAt(pool->slotOfKey(7))->kill(true);  // its life ended
    pool->nodeAt(pool->slotOfKey(3))->kill(true);
    pool->render();
    EXPECT_TRUE(pool->isFinished(3));
    EXPECT_TRUE(pool->isFinished(7));
    EXPECT_FALSE(pool->isFinished(8));
    // Keys go on counting when a slot is reused. The slots of keys 3 and 7 are both free, and the
    // new effect takes the lower one, slot 2, although key 7's node was killed first.
    EXPECT_EQ(pool->play("spark", ""), 1001);
    EXPECT_EQ(pool->slotOfKey(1001), 2);  // the lowest free slot
}

TEST_F(EffectPoolTest, EndedEffectsAreDroppedByRender) {
    EffectPool pool;
    const int key = pool.play("spark", "an_effect_no_content_describes");
    EXPECT_FALSE(pool.isFinished(key));
    zest::NodePtr node = pool.nodeAt(pool.slotOfKey(key));
    pool.render();
    EXPECT_TRUE(pool.isFinished(key));
    EXPECT_FALSE(node->isAlive());    // the ended effect's node is killed
    // A handle in a slot is therefore no sign of a running effect; isFinished is what tells.
    EXPECT_EQ(pool.nodeAt(0), node);  // the slot keeps the handle
}

TEST_F(EffectPoolTest, PlacesNodesInItsLayerOrderedByKey) {
    EffectPool pool;
    EXPECT_EQ(pool.layer(), 10);
    pool.reset(42);
    pool.playAt("a", "", 5, 6);
    const int key = pool.playAt("b", "", 7, 8);
    zest::NodePtr node = pool.nodeAt(pool.slotOfKey(key));
    EXPECT_EQ(node->getLayer(), 42);
    // The depth is the key itself, 2 for the second effect, so the order of playing decides the
    // order within the layer.
    EXPECT_EQ(node->getZ(), 2.0f);
    EXPECT_EQ(node->getPosition().x, 7.0f);
    EXPECT_EQ(node->getPosition().y, 8.0f);
}

TEST_F(EffectPoolTest, RemoveClearAndResetFreeSlots) {
    EffectPool pool;
    const int a = pool.play("a", "");
    pool.play("b", "");
    pool.remove(12345);  // absent: nothing happens
    EXPECT_EQ(pool.usedCount(), 2);
    pool.remove(a);
    EXPECT_TRUE(pool.isFinished(a));
    EXPECT_EQ(pool.usedCount(), 1);
    pool.clear();
    EXPECT_EQ(pool.usedCount(), 0);
    // A key kept from before the clear may now name a different effect.
    EXPECT_EQ(pool.play("c", ""), 1);  // keys start afresh
    pool.reset(3);
    EXPECT_EQ(pool.usedCount(), 0);
    EXPECT_TRUE(pool.isFinished(999));  // never handed out
}

TEST_F(EffectPoolTest, SmallPoolFreesDeadNodesAndRefusesWhenFull) {
    // Takes the fixture's maker away, so these nodes come without its ended effect and stay until
    // they are killed.
    setSceneNodeMaker(nullptr);
    SmallEffectPool pool;
    for (int i = 1; i <= SmallEffectPool::kSlots; ++i) ASSERT_EQ(pool.addAt("s", 3, 4), i);
    EXPECT_EQ(pool.add("s"), -1);
    zest::NodePtr first = pool.nodeAt(0);
    EXPECT_EQ(first->getPosition().x, 3.0f);
    first->kill(true);
    pool.render();
    EXPECT_EQ(pool.usedCount(), SmallEffectPool::kSlots - 1);
    EXPECT_EQ(pool.add("s"), 101);
    EXPECT_NE(pool.nodeAt(0), first);  // the reused slot gets the new node
    pool.clear();
    EXPECT_EQ(pool.usedCount(), 0);
    EXPECT_TRUE(pool.nodeAt(5));  // handles are kept
}

}  // namespace
}  // namespace shell
