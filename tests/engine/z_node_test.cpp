/*
 * Exercises node trees built in code or loaded from Lua descriptor tables: how transform, colour
 * and visibility pass from parent to child, how nodes die and are dropped, and how effects drive a
 * node and are copied with it. The tests rest on the fixture's fixed step of 0.25 s per update, so
 * effect times and positions come out as exact quarters. Drawing is observed through the quads
 * that MarkNode sends to the fake platform, and errors through its log lines. Death takes two
 * stages: kill() marks a node, and a later update of its parent takes it out of the list.
 */
#include "z_node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <lua.hpp>

#include "z_fx.h"
#include "z_node_factory.h"
#include "z_node_fixture.h"

namespace zest {
namespace {

using testing_nodes::markNode;
using testing_nodes::MarkNode;
using testing_nodes::NodeTest;

// Node angles are in radians, so kPi / 2 is a quarter turn. It is a float so that sums such as kPi
// / 2 + 0.5f are formed in the precision of the node's own fields.
const float kPi = 3.14159265f;

// Builds a parent and child for each case, recomputes the parent's transform and compares the
// child's world values with a hand-worked result.
TEST_F(NodeTest, ChildTakesParentTransformAndColour) {
    struct Case {
        const char* name;
        NodeData parent;
        int parentLayer;
        NodeData child;
        float x, y, z, angle, hscale, vscale;
    };
    // The two scales differ so that the order of operations shows. Scaling before turning gives a
    // y of 50 + 2 = 52; turning first would put the child's offset on the vertical axis, where the
    // factor 3 would give 53.
    NodeData scaledTurned;
    scaledTurned.x = 100;
    scaledTurned.y = 50;
    scaledTurned.z = 4;
    scaledTurned.hscale = 2;
    scaledTurned.vscale = 3;
    scaledTurned.angle = kPi / 2;
    NodeData unitRight;
    unitRight.x = 1;
    unitRight.z = 1;
    unitRight.angle = 0.5f;
    // Scales multiply per axis: 2 * 0.5 = 1 across and 3 * 2 = 6 down, the last two numbers of the
    // first two cases.
    unitRight.hscale = 0.5f;
    unitRight.vscale = 2;
    const Case cases[] = {
        // (1, 0) scaled to (2, 0), then turned a quarter to (0, 2).
        {"same layer", scaledTurned, 0, unitRight, 100, 52, 5, kPi / 2 + 0.5f, 1, 6},
        // Depth only adds up within one layer; the rest is inherited.
        {"other layer", scaledTurned, 3, unitRight, 100, 52, 1, kPi / 2 + 0.5f, 1, 6},
        {"defaults", NodeData(), 0, NodeData(), 0, 0, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        NodePtr parent = createEmptyNode();
        NodePtr child = createEmptyNode();
        parent->setNodeData(c.parent);
        // Not recursive and set before the child is attached, so the child stays on layer 0. With
        // the parent on layer 3, the child's world z is then its own 1 and not 4 + 1 = 5.
        parent->setLayer(c.parentLayer, false);
        child->setNodeData(c.child);
        parent->addChild(child, false);
        parent->updateTransform(true);
        const NodeData& w = child->getWorld();
        // The position goes through a sine and cosine of a rounded quarter turn, which leaves a
        // tiny residue, hence a tolerance here and the tighter float comparison for the values
        // below.
        EXPECT_NEAR(w.x, c.x, 1e-4) << c.name;
        EXPECT_NEAR(w.y, c.y, 1e-4) << c.name;
        EXPECT_FLOAT_EQ(w.z, c.z) << c.name;
        EXPECT_FLOAT_EQ(w.angle, c.angle) << c.name;
        EXPECT_FLOAT_EQ(w.hscale, c.hscale) << c.name;
        EXPECT_FLOAT_EQ(w.vscale, c.vscale) << c.name;
    }
}

// Gives each level a different dimmed channel, so a level left out of the product would show up in
// its own channel.
TEST_F(NodeTest, ColourMultipliesDownTheTree) {
    NodePtr root = createEmptyNode();
    NodePtr mid = createEmptyNode();
    auto leaf = markNode(1);
    root->setColor(Color(0.5f, 1, 1, 0.5f));
    mid->setColor(Color(1, 0.5f, 1, 0.5f));
    leaf->setColor(Color(1, 1, 0.5f, 1));
    root->addChild(mid, false);
    mid->addChild(leaf, false);
    // No update() comes first: the world colours have to be right after drawNode() alone.
    drawNode(root);
    const Color c = leaf->getWorld().color;
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    EXPECT_FLOAT_EQ(c.b, 0.5f);
    // Alpha is dimmed at two levels: 0.5 * 0.5 * 1 = 0.25. The other channels are each halved
    // once.
    EXPECT_FLOAT_EQ(c.a, 0.25f);
    ASSERT_EQ(platform_->quads.size(), 1u);
    // Packed as alpha, red, green, blue, with fractions cut off: 0.25 * 255 = 63.75 becomes 0x3F
    // and 0.5 * 255 = 127.5 becomes 0x7F. Rounding to nearest would give 0x40 and 0x80 instead.
    EXPECT_EQ(platform_->quads[0].v[0].col, 0x3F7F7F7Fu);
}

TEST_F(NodeTest, HiddenParentHidesEveryDescendant) {
    NodePtr root = createEmptyNode();
    auto a = markNode(1);
    auto b = markNode(2);
    root->addChild(a, false);
    a->addChild(b, false);
    drawNode(root);
    // drawn() also empties the quad list, so each check sees just the draw before it. The parent's
    // mark comes before its child's.
    EXPECT_EQ(drawn(), (std::vector<int>{1, 2}));

    a->setVisible(false);
    // The child's own flag is explicitly on, so what hides it below can come only from its parent.
    b->setVisible(true);
    drawNode(root);
    EXPECT_TRUE(drawn().empty());
    EXPECT_FALSE(b->isVisibleInTree());

    a->setVisible(true);
    drawNode(root);
    EXPECT_EQ(drawn(), (std::vector<int>{1, 2}));
}

// An index past either end yields an empty handle and no exception, which lets a loop walk down
// first children until the handle is empty.
TEST_F(NodeTest, GetChildOutOfRangeIsEmpty) {
    NodePtr root = createEmptyNode();
    NodePtr a = createEmptyNode();
    root->addChild(a, false);
    EXPECT_EQ(root->getChild(0), a);
    EXPECT_FALSE(root->getChild(-1));
    EXPECT_FALSE(root->getChild(1));
}

TEST_F(NodeTest, LoadReadsNodeDataAsGiven) {
    setTables(
        "only_x = { id = 'hero', node_data = { x = 5, color = { 255, 255, 255, 255 } } },\n"
        "full = { die_with_fx_stop = 1, node_data = { x = 1, y = 2, z = 3, angle = 0.5, "
        "hscale = 2, vscale = 4, layer = 7.9, color = { 128, 255, 0, 1 } } }");
    // The entry's key and its id differ: createNode() looks up the key, while getId() returns the
    // id field.
    NodePtr n = createNode("only_x");
    const NodeData& d = n->getLocal();
    EXPECT_EQ(n->getId(), "hero");
    EXPECT_EQ(d.x, 5.0f);
    EXPECT_EQ(d.y, 0.0f);
    EXPECT_EQ(d.z, 0.0f);
    EXPECT_EQ(d.angle, 0.0f);
    // Scales missing from the descriptor read as 0, like every number.
    EXPECT_EQ(d.hscale, 0.0f);
    EXPECT_EQ(d.vscale, 0.0f);
    EXPECT_EQ(d.color.toArgb(), 0xFFFFFFFFu);
    EXPECT_EQ(n->getLayer(), 0);
    // An absent flag reads as false; the number 1 in the second entry reads as true.
    EXPECT_FALSE(n->getDieWithFxStop());

    NodePtr f = createNode("full");
    EXPECT_EQ(f->getBase().z, 3.0f);
    EXPECT_EQ(f->getLocal().angle, 0.5f);
    EXPECT_EQ(f->getLocal().vscale, 4.0f);
    // The fraction is dropped, not rounded: 7.9 gives layer 7.
    EXPECT_EQ(f->getLayer(), 7);
    // Descriptor colours list alpha first, so { 128, 255, 0, 1 } packs to 80 FF 00 01 in hex. The
    // Color constructor used elsewhere in these tests takes alpha last.
    EXPECT_EQ(f->getColor().toArgb(), 0x80FF0001u);
    EXPECT_TRUE(f->getDieWithFxStop());
    EXPECT_FALSE(f->getFx());
}

// Covers node_data that is absent, a number or a string. Each is reported once and leaves the
// default transform, whose scales are 1, unlike a table that is present but lacks its scales,
// where they read as 0.
TEST_F(NodeTest, LoadWithoutANodeDataTableLogsAndLoadsTheRestAtTheDefaultTransform) {
    setTables(
        "leaf = { node_data = { color = { 255, 255, 255, 255 } } },\n"
        "no_data = { id = 'a', die_with_fx_stop = 1, children = { 'leaf' } },\n"
        "number_data = { id = 'b', node_data = 5, die_with_fx_stop = 1, children = { 'leaf' } },\n"
        "text_data = { id = 'c', node_data = 'x', die_with_fx_stop = 1, children = { 'leaf' } }");
    for (const char* name : {"no_data", "number_data", "text_data"}) {
        SCOPED_TRACE(name);
        platform_->logLines.clear();
        NodePtr n;
        ASSERT_NO_THROW(n = createNode(name));
        // Exactly one line also shows that the child entry, which has a proper table, adds no
        // message of its own.
        ASSERT_EQ(platform_->logLines.size(), 1u);
        EXPECT_TRUE(platform_->logged("Error"));
        // The message carries the key given to createNode(), such as no_data, and not the entry's
        // id, here 'a'.
        EXPECT_TRUE(platform_->logged(std::string("node [") + name + "] has no node_data table"));
        // Where a node made in code starts: at the origin, full size, white.
        const NodeData& d = n->getLocal();
        EXPECT_EQ(d.x, 0.0f);
        EXPECT_EQ(d.hscale, 1.0f);
        EXPECT_EQ(d.vscale, 1.0f);
        EXPECT_EQ(d.color.toArgb(), 0xFFFFFFFFu);
        EXPECT_EQ(n->getLayer(), 0);
        // The rest of the entry still loads.
        EXPECT_TRUE(n->getDieWithFxStop());
        EXPECT_EQ(n->getChildCount(), 1);
    }

    // A table loaded outside the factory is named by its id.
    ASSERT_EQ(luaL_dostring(Lua::State::instance().raw(), "LOOSE = { id = 'loose' }"), 0);
    platform_->logLines.clear();
    Node loose;
    ASSERT_NO_THROW(loose.load(Lua::State::instance().global("LOOSE")));
    EXPECT_TRUE(platform_->logged("node [loose] has no node_data table"));
}

TEST_F(NodeTest, RemoveAndDestroyClearParentLinks) {
    NodePtr root = createEmptyNode();
    NodePtr a = createEmptyNode(), b = createEmptyNode(), c = createEmptyNode();
    root->addChild(a, false);
    root->addChild(b, false);
    root->addChild(c, false);
    root->removeChild(b, false);
    EXPECT_FALSE(b->hasParent());
    EXPECT_EQ(root->getChildCount(), 2);
    // The list closes up after a removal, so c moves from index 2 to index 1.
    EXPECT_EQ(root->getChild(1), c);

    root->removeChildren(false);
    EXPECT_EQ(root->getChildCount(), 0);
    EXPECT_FALSE(a->hasParent());
    EXPECT_FALSE(c->hasParent());

    root->addChild(a, false);
    // Drops the last handle to the parent while the test still holds the child. The child's link
    // back does not keep the parent alive, so the dying parent must clear it or it would dangle.
    root.reset();
    EXPECT_FALSE(a->hasParent());
}

// With false, kill() spares the children and appends them to the grandparent's list, in their
// order, behind the nodes already there.
TEST_F(NodeTest, KillWithoutChildrenHandsThemToTheParent) {
    NodePtr top = createEmptyNode();
    NodePtr first = createEmptyNode(), dying = createEmptyNode();
    NodePtr c1 = createEmptyNode(), c2 = createEmptyNode();
    top->addChild(first, false);
    top->addChild(dying, false);
    dying->addChild(c1, false);
    dying->addChild(c2, false);

    dying->kill(false);
    EXPECT_FALSE(dying->isAlive());
    EXPECT_EQ(dying->getChildCount(), 0);
    // The list is now first, dying, c1, c2: the dead node still counts, which is why the
    // handed-over children start at index 2.
    ASSERT_EQ(top->getChildCount(), 4);
    EXPECT_EQ(top->getChild(2), c1);
    EXPECT_EQ(top->getChild(3), c2);
    EXPECT_EQ(c1->getParent(), top.get());
    EXPECT_TRUE(c1->isAlive());

    // The dead node stays until its parent's next update.
    top->update(true);
    EXPECT_EQ(top->getChildCount(), 3);
    EXPECT_FALSE(dying->hasParent());

    // Without a parent the children are let go.
    NodePtr lone = createEmptyNode();
    NodePtr orphan = createEmptyNode();
    lone->addChild(orphan, false);
    lone->kill(false);
    EXPECT_EQ(lone->getChildCount(), 0);
    EXPECT_FALSE(orphan->hasParent());
}

TEST_F(NodeTest, KillWithChildrenKillsTheSubtreeInPlace) {
    NodePtr top = createEmptyNode();
    NodePtr mid = createEmptyNode(), leaf = createEmptyNode();
    top->addChild(mid, false);
    mid->addChild(leaf, false);
    mid->kill(true);
    EXPECT_FALSE(mid->isAlive());
    EXPECT_FALSE(leaf->isAlive());
    // With true, the dead child stays attached to its dead parent, so the whole branch leaves in
    // one step when top drops mid.
    EXPECT_EQ(mid->getChildCount(), 1);
    top->update(true);
    EXPECT_EQ(top->getChildCount(), 0);
    EXPECT_FALSE(mid->hasParent());
}

// Children that change the list their parent is walking: the walk covers the
// children as they were when it began, and nothing dangles.
TEST_F(NodeTest, ChildListChangedDuringItsOwnWalk) {
    NodePtr root = createEmptyNode();
    auto a = markNode(1), b = markNode(2), c = markNode(3);
    auto grandchild = markNode(4);
    root->addChild(a, false);
    root->addChild(b, false);
    root->addChild(c, false);
    b->addChild(grandchild, false);

    // a takes its sibling b out of the list (the list held b's last handle)...
    std::weak_ptr<MarkNode> weakB = b;
    // Runs once and then clears itself. In a second walk, index 1 would hold another sibling,
    // which would be removed in its turn.
    a->onUpdate = [&](MarkNode& self) {
        root->removeChild(self.getParent()->getChild(1), false);
        self.onUpdate = nullptr;
    };
    // Gives up the test's own handle, so b's lifetime now hangs on the list and on whatever the
    // walk itself holds.
    b.reset();
    // ...and c kills itself and gives the parent a new child.
    c->onUpdate = [&](MarkNode& self) {
        self.kill(false);
        root->addChild(markNode(5), false);
    };
    root->update(true);
    // b was still walked this time, then let go.
    EXPECT_TRUE(weakB.expired());
    // Shows that b's update still went all the way down to its own child after b had left the
    // list.
    EXPECT_EQ(grandchild->updates, 1);
    EXPECT_EQ(c->updates, 1);
    // The three are a, the dead c and the node added by c.
    ASSERT_EQ(root->getChildCount(), 3);
    // Should c's step run again, it would add another node and upset the count below.
    c->onUpdate = nullptr;

    root->update(true);
    // c dropped; a and the added node remain.
    ASSERT_EQ(root->getChildCount(), 2);
    EXPECT_EQ(root->getChild(0), a);
    EXPECT_EQ(std::static_pointer_cast<MarkNode>(root->getChild(1))->mark(), 5);
}

// The parent dies while its own children are being walked, and the children land in a list that is
// also being walked, one level up.
TEST_F(NodeTest, ChildKillingItsOwnParentWithoutChildrenMidWalk) {
    NodePtr top = createEmptyNode();
    NodePtr mid = createEmptyNode();
    auto x = markNode(1), y = markNode(2);
    top->addChild(mid, false);
    mid->addChild(x, false);
    mid->addChild(y, false);
    // x hands itself and its sibling to the grandparent while mid walks them.
    x->onUpdate = [&](MarkNode&) { mid->kill(false); };
    top->update(true);
    EXPECT_EQ(x->updates, 1);
    // Exactly once each: y is still reached through mid's walk, and top, which began its walk with
    // mid alone, does not visit the newcomers a second time.
    EXPECT_EQ(y->updates, 1);
    EXPECT_EQ(mid->getChildCount(), 0);
    EXPECT_EQ(x->getParent(), top.get());
    // Otherwise x would call kill() on mid again in the next walk.
    x->onUpdate = nullptr;
    top->update(true);
    ASSERT_EQ(top->getChildCount(), 2);
    EXPECT_EQ(top->getChild(0), x);
    EXPECT_EQ(top->getChild(1), y);
}

// Two updates of 0.25 s use up the lifetime of 500 milliseconds. The node is marked dead, with its
// child, in the second update and leaves its parent's list in the third.
TEST_F(NodeTest, NodeDiesWhenItsEffectStops) {
    setTables(
        "parent = { node_data = { color = { 255, 255, 255, 255 } } },\n"
        "short = { fx = 'half_second', die_with_fx_stop = true, children = { 'leaf' },\n"
        "          node_data = { x = 10, y = 20, hscale = 1, vscale = 1, color = { 255, 255, 255, "
        "255 } } },\n"
        "leaf = { node_data = { color = { 255, 255, 255, 255 } } }",
        "half_second = { stopflags = 1, lifetime = 500 }");
    NodePtr parent = createNode("parent");
    NodePtr fading = createNode("short");
    parent->addChild(fading, false);
    NodePtr leaf = fading->getChild(0);
    ASSERT_TRUE(leaf);

    parent->update(true);  // 0.25 s
    EXPECT_TRUE(fading->isAlive());
    parent->update(true);  // 0.5 s: the effect ends
    EXPECT_FALSE(fading->isAlive());
    EXPECT_FALSE(leaf->isAlive());
    EXPECT_EQ(parent->getChildCount(), 1);
    // The channels the effect does not give still write their defaults.
    EXPECT_EQ(fading->getLocal().x, 10.0f);
    EXPECT_EQ(fading->getLocal().hscale, 1.0f);
    EXPECT_EQ(fading->getColor().toArgb(), 0xFFFFFFFFu);
    parent->update(true);
    EXPECT_EQ(parent->getChildCount(), 0);
}

TEST_F(NodeTest, MissingEffectHoldsTheNodeWhereItWas) {
    setTables("", "");
    NodePtr n = createEmptyNode();
    // Angle, scale and colour are set to values unlike the defaults, so the checks below can tell
    // that the update overwrote them.
    NodeData d;
    d.x = 3;
    d.y = 4;
    d.angle = 1;
    d.hscale = 5;
    d.color = Color(0, 0, 0, 0);
    n->setNodeData(d);
    n->setDieWithFxStop(true);
    n->setFx("no_such_fx");
    EXPECT_TRUE(platform_->logged("fx descriptor [no_such_fx] not found"));
    // Moved after setFx(), so the place held is the latest one, (30, 40), not the (3, 4) the node
    // had when the effect was asked for.
    n->setPosition(30, 40, false);
    n->update(true);
    EXPECT_EQ(n->getPosition(), hgeVector(30, 40));
    EXPECT_EQ(n->getAngle(), 0.0f);
    EXPECT_EQ(n->getLocal().hscale, 1.0f);
    EXPECT_EQ(n->getColor().toArgb(), 0xFFFFFFFFu);
    // With the die flag set, an effect that cannot be found counts as one that has stopped.
    EXPECT_FALSE(n->isAlive());
}

TEST_F(NodeTest, SetPositionMovesOrRestartsTheEffect) {
    setTables("",
              "move = { motion = { type = 1 }, velocity = { type = 1, data = { 0, 40, 40 } },\n"
              "         pos = { 0, 0, 1000, 0 } }");
    NodePtr n = createEmptyNode();
    n->setFx("move");
    n->update(true);
    // A speed of 40 units per second over one 0.25 s step covers 10 units.
    EXPECT_FLOAT_EQ(n->getPosition().x, 10.0f);

    // Coordinates only: the running motion keeps its path.
    n->setPosition(500, 500, false);
    EXPECT_EQ(n->getPosition(), hgeVector(500, 500));
    n->update(true);
    // The next step puts the node at 20, further along the old path, and not at 510. The new place
    // is still recorded as the effect's start, as the next check shows.
    EXPECT_FLOAT_EQ(n->getPosition().x, 20.0f);
    EXPECT_FLOAT_EQ(n->getFx()->startX(), 500.0f);

    // Restarted from the new place towards the descriptor's end.
    n->setPosition(100, 0, true);
    n->update(true);
    // Starts over from x = 100 and covers one step of 10. Without the restart the old path would
    // have given 30.
    EXPECT_FLOAT_EQ(n->getPosition().x, 110.0f);
}

TEST_F(NodeTest, DeepCopyGetsItsOwnEffectsAndNoLinks) {
    setTables(
        "root = { fx = 'spin', children = { 'kid' }, node_data = { hscale = 1, vscale = 1, "
        "color = { 255, 255, 255, 255 } } },\n"
        "kid = { fx = 'spin', node_data = { color = { 255, 255, 255, 255 } } }",
        "spin = { angle = { type = 1, data = { 0, 0, 0, 1000, 360, 360 } } }");
    NodePtr holder = createEmptyNode();
    NodePtr root = createNode("root");
    // The original gets both a parent and a place in the scene, so that the copy can be shown to
    // take over neither.
    holder->addChild(root, false);
    addToScene(root);
    root->update(true);  // 0.25 s

    NodePtr copy = root->copy(true);
    EXPECT_FALSE(copy->hasParent());
    EXPECT_FALSE(copy->isInScene());
    ASSERT_EQ(copy->getChildCount(), 1);
    NodePtr kidCopy = copy->getChild(0);
    EXPECT_NE(kidCopy, root->getChild(0));
    // Links inside the copied tree must point to the copy, while the original child keeps its
    // original parent.
    EXPECT_EQ(kidCopy->getParent(), copy.get());
    EXPECT_EQ(root->getChild(0)->getParent(), root.get());
    EXPECT_NE(copy->getFx(), root->getFx());
    EXPECT_NE(kidCopy->getFx(), root->getChild(0)->getFx());
    // The copied effect carries on from the time already run rather than from zero.
    EXPECT_EQ(copy->getFx()->elapsed(), 0.25f);
    EXPECT_EQ(kidCopy->getFx()->elapsed(), 0.25f);

    // Independent: only the copy moves on.
    copy->update(true);
    EXPECT_EQ(copy->getFx()->elapsed(), 0.5f);
    EXPECT_EQ(kidCopy->getFx()->elapsed(), 0.5f);
    EXPECT_EQ(root->getFx()->elapsed(), 0.25f);
    // The effect turns 360 degrees in 1000 milliseconds, so at 0.5 s it stands at 180 degrees,
    // which the node reports in radians as pi.
    EXPECT_NEAR(copy->getAngle(), kPi, 1e-4);
}

// Without the flag a layer change stays with the node itself; with it the change reaches
// grandchildren as well as direct children.
TEST_F(NodeTest, LayerSetsRecursivelyOnRequest) {
    NodePtr root = createEmptyNode();
    NodePtr a = createEmptyNode(), b = createEmptyNode();
    root->addChild(a, false);
    a->addChild(b, false);
    root->setLayer(3, false);
    EXPECT_EQ(a->getLayer(), 0);
    root->setLayer(4, true);
    EXPECT_EQ(a->getLayer(), 4);
    EXPECT_EQ(b->getLayer(), 4);
}

}  // namespace
}  // namespace zest
