/*
 * Checks how Lua descriptors become nodes: by type number through the factory, by name with
 * effects and children, and by name with a required type. When something is missing or does not
 * fit, the caller still gets a usable node and the log gets a line, so most tests compare both.
 * Type registrations last for the whole run and are shared between tests. The later tests cover
 * kept entries, where a node loaded once serves as the pattern for copies until the content
 * changes.
 */
#include "z_node_factory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/system.h"
#include "support/class_of.h"
#include "z_image_node.h"
#include "z_node_fixture.h"
#include "z_texture.h"

namespace zest {
namespace {

using testing_nodes::MarkNode;
using testing_nodes::NodeTest;

class NodeFactoryTest : public NodeTest {};

// Classes registered by these tests, on type numbers no engine class uses.
const NodeType kTestTypeA = 50;
const NodeType kTestTypeB = 51;

// A class of its own, so that a cast can tell which creator made the node. The constructor's mark
// equals the type number and stays that way until a descriptor with a `mark` key is loaded.
class TypeANode : public MarkNode {
public:
    TypeANode() : MarkNode(50) {}
};

// The results are ignored because a type that is already registered simply keeps its creator.
void registerTestTypes() {
    registerNodeType(kTestTypeA, [] { return NodePtr(new TypeANode()); });
    registerNodeType(kTestTypeB, [] { return NodePtr(new MarkNode(51)); });
}

TEST_F(NodeFactoryTest, FactoryMakesPlainNodesOfTypeZero) {
    EXPECT_TRUE(NodeFactory::instance().isRegistered(kNodeTypePlain));
    NodePtr n = NodeFactory::instance().create(kNodeTypePlain);
    ASSERT_TRUE(n);
    EXPECT_EQ(classOf(*n), typeid(Node));
    EXPECT_EQ(classOf(*createEmptyNode()), typeid(Node));
}

TEST_F(NodeFactoryTest, CreateByNameLoadsTheWholeTree) {
    setTables(
        "group = { id = 'g', node_data = { x = 10, y = 20, hscale = 1, vscale = 1, layer = 2, "
        "color = { 255, 255, 255, 255 } },\n"
        "          fx = 'still', children = { 'leaf', 'leaf' } },\n"
        "leaf = { type = 0, node_data = { x = 1, color = { 255, 255, 255, 255 } } }",
        "still = { pos = { 0, 0, 0, 0 } }");
    // The entry names no type, which makes it a plain node just like the leaf with its explicit
    // type 0.
    NodePtr g = createNode("group");
    EXPECT_EQ(classOf(*g), typeid(Node));
    EXPECT_EQ(g->getId(), "g");
    EXPECT_EQ(g->getLayer(), 2);
    ASSERT_TRUE(g->getFx());
    EXPECT_EQ(g->getFx()->name(), "still");
    ASSERT_EQ(g->getChildCount(), 2);
    // The same name listed twice must give two nodes, since a node has only one parent.
    EXPECT_NE(g->getChild(0), g->getChild(1));
    EXPECT_EQ(g->getChild(1)->getLocal().x, 1.0f);
    EXPECT_EQ(g->getChild(1)->getParent(), g.get());
    EXPECT_TRUE(platform_->logLines.empty());
}

TEST_F(NodeFactoryTest, UnknownNameGivesAPlainUnloadedNodeAndOneLogLine) {
    setTables("");
    NodePtr n = createNode("nowhere");
    ASSERT_TRUE(n);
    EXPECT_EQ(classOf(*n), typeid(Node));
    ASSERT_EQ(platform_->logLines.size(), 1u);
    EXPECT_NE(platform_->logLines[0].find("Error"), std::string::npos);
    EXPECT_NE(platform_->logLines[0].find("node [nowhere] not found"), std::string::npos);
    EXPECT_NE(platform_->logLines[0].find("z_node_factory"), std::string::npos);
    // An unloaded node has scale 1, not 0, so children added to it keep their size.
    EXPECT_EQ(n->getLocal().hscale, 1.0f);

    // Usable: it takes children and draws nothing of its own.
    n->addChild(std::make_shared<MarkNode>(7), false);
    drawNode(n);
    EXPECT_EQ(drawn(), std::vector<int>{7});
}

TEST_F(NodeFactoryTest, MissingChildNameGivesAPlainChild) {
    setTables("box = { node_data = { color = { 255, 255, 255, 255 } }, children = { 'gone' } }");
    NodePtr n = createNode("box");
    // The missing child still takes its place in the list, so the child count and the positions of
    // its siblings match the descriptor.
    ASSERT_EQ(n->getChildCount(), 1);
    EXPECT_EQ(classOf(*n->getChild(0)), typeid(Node));
    EXPECT_TRUE(platform_->logged("node [gone] not found"));
}

TEST_F(NodeFactoryTest, TypedCreationChecksTheDescriptorType) {
    registerTestTypes();
    // The marks 99 and 98 differ from the constructors' 51 and 50, so the mark alone shows whether
    // the descriptor was loaded. Type 50.7 is cut to 50 and counts as a match.
    setTables(
        "b_node = { type = 51, mark = 99, node_data = { x = 4, color = { 255, 255, 255, 255 } } "
        "},\n"
        "a_node = { type = 50.7, mark = 98, node_data = { x = 6, color = { 255, 255, 255, 255 } } "
        "}");
    struct Case {
        NodeType type;
        const char* name;
        int mark;  // 98/99 when loaded
        float x;
        const char* log;
    };
    // In the first row the entry exists but has the wrong type: nothing of it is loaded, so mark
    // and x keep their starting values of 50 and 0.
    const Case cases[] = {
        {kTestTypeA, "b_node", 50, 0, "node [b_node] has type 51, required type 50"},
        {kTestTypeA, "a_node", 98, 6, nullptr},
        {kTestTypeB, "nowhere", 51, 0, "node [nowhere] not found"},
    };
    for (const Case& c : cases) {
        platform_->logLines.clear();
        NodePtr n = createTypedNode(c.type, c.name);
        // Always of the class asked for.
        auto* mark = dynamic_cast<MarkNode*>(n.get());
        ASSERT_TRUE(mark) << c.name;
        // Type 51 is made as a bare MarkNode, so this cast must fail for it.
        EXPECT_EQ(c.type == kTestTypeA, dynamic_cast<TypeANode*>(n.get()) != nullptr) << c.name;
        EXPECT_EQ(mark->mark(), c.mark) << c.name;
        EXPECT_EQ(n->getLocal().x, c.x) << c.name;
        if (c.log) {
            ASSERT_EQ(platform_->logLines.size(), 1u) << c.name;
            EXPECT_NE(platform_->logLines[0].find(c.log), std::string::npos)
                << platform_->logLines[0];
            EXPECT_NE(platform_->logLines[0].find("Error"), std::string::npos) << c.name;
        } else {
            EXPECT_TRUE(platform_->logLines.empty()) << c.name;
        }
    }
}

TEST_F(NodeFactoryTest, UnregisteredTypeLoadsIntoAPlainNode) {
    setTables(
        "odd = { type = 9, mark = 3, node_data = { x = 2, color = { 255, 255, 255, 255 } }, "
        "children = { 'kid' } },\n"
        "kid = { node_data = { color = { 255, 255, 255, 255 } } }");
    // Only the class falls back to the plain node. The common data and the children are still
    // loaded, while `mark` has no reader in that class.
    NodePtr n = createNode("odd");
    EXPECT_EQ(classOf(*n), typeid(Node));
    EXPECT_EQ(n->getLocal().x, 2.0f);
    EXPECT_EQ(n->getChildCount(), 1);
    ASSERT_EQ(platform_->logLines.size(), 1u);
    EXPECT_NE(platform_->logLines[0].find("Critical"), std::string::npos);
    EXPECT_NE(platform_->logLines[0].find("node with id 9 not registered in factory"),
              std::string::npos);
    // The factory itself gives null for such a type; the plain substitute comes from `createNode`.
    EXPECT_FALSE(NodeFactory::instance().create(9));
}

// The game registers its own node type 100 at start-up; any creator will do.
TEST_F(NodeFactoryTest, GameNodeTypeRegistersOnceAndIsMadeByName) {
    // The registry lives for the whole run, so the count does too.
    static int made = 0;
    // The creator stays in the registry after this test has ended, so it may not refer to the
    // test's locals. A static counter needs no capture.
    const bool first = registerNodeType(100, [] {
        ++made;
        return NodePtr(new MarkNode(100));
    });
    // One registration per run; a second one never replaces the first.
    const bool second = registerNodeType(100, [] { return NodePtr(new Node()); });
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    // The built-in type 0 is protected in the same way. A replacement would show up in the last
    // check, where an empty node must still be a plain one.
    EXPECT_FALSE(registerNodeType(kNodeTypePlain, [] { return NodePtr(new MarkNode(1)); }));

    setTables(
        "bomba = { type = 100, mark = 31, node_data = { x = 8, color = { 255, 255, 255, 255 } } }");
    NodePtr n = createNode("bomba");
    // One call by name runs the first creator exactly once; the refused creator would have left
    // the count at 0.
    EXPECT_EQ(made, 1);
    auto* bomb = dynamic_cast<MarkNode*>(n.get());
    ASSERT_TRUE(bomb);
    // Loaded afterwards, type-specific keys included.
    EXPECT_EQ(bomb->mark(), 31);
    EXPECT_EQ(n->getLocal().x, 8.0f);
    EXPECT_EQ(classOf(*createEmptyNode()), typeid(Node));
}

// The content pack's nodes: every entry is made without a complaint, trees
// come with their children, and the self-removing ones go when their effects end.
TEST_F(NodeFactoryTest, DemoContentNodes) {
    const std::string previous = platform::currentDir();
    // Content paths are relative to the data folder.
    ASSERT_TRUE(platform::changeDir(TAVOLIA_SOURCE_DATA_DIR));
    const int ran = Lua::State::instance().doFile("zest.lua");
    // The failed assertion below leaves the test at once, so the folder has to be restored before
    // it. Otherwise the tests that follow would run inside the data folder.
    if (ran != 0) platform::changeDir(previous);
    ASSERT_EQ(ran, 0);

    // Made inside the data folder too: the nodes' files (images, particle
    // files) are named relative to it.
    const std::vector<std::string> names = Lua::State::instance().global("NODES").keys();
    EXPECT_GE(names.size(), 8u);
    // The game registers node types of its own (its tests make those); the
    // engine makes every entry of its own types.
    for (const std::string& name : names) {
        const int type = Lua::descriptorEntry("NODES", name)["type"].toInt();
        // Drawing goes further than creating, so complaints that come up only while a node draws
        // also land in the log checked below.
        if (NodeFactory::instance().isRegistered(type)) drawNode(createNode(name));
    }
    platform::changeDir(previous);
    EXPECT_TRUE(platform_->logLines.empty())
        << (platform_->logLines.empty() ? "" : platform_->logLines.front());

    NodePtr cross = createNode("demo_pulsing_cross");
    ASSERT_EQ(cross->getChildCount(), 3);
    EXPECT_EQ(cross->getChild(2)->getId(), "top");
    // World positions are filled in by this pass, so they are read only after it.
    cross->updateTransform(true);
    EXPECT_EQ(cross->getChild(2)->getWorld().y, 384.0f - 80.0f);
    EXPECT_EQ(cross->getChild(2)->getWorld().z, 1.0f);

    NodePtr wheel = createNode("demo_wheel");
    drawNode(wheel);
    // A grandchild, read after the draw so that its world colour has been worked out.
    const Color hub = wheel->getChild(0)->getChild(1)->getWorld().color;
    EXPECT_NEAR(hub.a, 128 / 255.0f, 1e-6);
    EXPECT_NEAR(hub.b, 64 / 255.0f, 1e-6);

    struct Case {
        const char* name;
        float lastsAtLeast, goneBy;
    };
    // The lower bound catches a node that goes before its effect is over, the upper one a node
    // that lingers.
    for (const Case& c : {Case{"demo_flash", 0.75f, 1.0f}, Case{"demo_flyer", 3.0f, 3.5f}}) {
        NodePtr holder = createEmptyNode();
        NodePtr n = createNode(c.name);
        holder->addChild(n, false);
        float t = 0;
        // Time is counted in drawn frames. The limit of 10 s ends the loop if the node never dies,
        // and the upper bound below then reports it.
        while (n->isAlive() && t < 10) {
            drawNode(holder);
            t += platform_->frameDelta;
        }
        EXPECT_GE(t, c.lastsAtLeast) << c.name;
        EXPECT_LE(t, c.goneBy) << c.name;
        // The local pointer keeps the node in memory, so it and its child can still be asked after
        // the holder has let go.
        EXPECT_FALSE(n->getChild(0)->isAlive()) << c.name;
        // After one more frame the dead node must be off its parent's list.
        drawNode(holder);
        EXPECT_EQ(holder->getChildCount(), 0) << c.name;
    }
}

// Entries whose load is plain data are loaded once and copied after that.
class NodePrototypeTest : public NodeFactoryTest {
protected:
    // Kept entries outlive a single test, so both ends of each test drop them and every count
    // starts from 0.
    NodePrototypeTest() {
        initTextures();
        dropNodePrototypes();
    }
    ~NodePrototypeTest() override {
        // The kept nodes go before the textures they draw with.
        dropNodePrototypes();
        freeAllTextures();
    }
    // NODES and FX as `setTables` writes them, with one picture on a texture
    // read from a file.
    void setContent(const std::string& nodes, const std::string& fx = "") {
        setTables(nodes, fx);
        run("TEXTURES = { pic = { file = '" + dir_.write("pic.png", "png") +
            "', id = 3 } }\n"
            "IMAGES = { shard = { tex = 'pic', x = 16, y = 8, w = 16, h = 8, "
            "hot_spot = { 8, 4 }, blend_mode = 2 } }");
    }
    void run(const std::string& code) {
        // A failed assertion leaves only this helper; the test that called it runs on.
        ASSERT_EQ(Lua::State::instance().doFile(dir_.write("more.lua", code)), 0) << code;
    }
    // The quads a node draws, as numbers to compare.
    std::vector<float> quadsOf(const NodePtr& node) {
        // The platform collects quads from every draw, so the list is emptied before and after to
        // leave only those of this node.
        platform_->quads.clear();
        drawNode(node);
        std::vector<float> values;
        for (const platform::Quad& q : platform_->quads) {
            values.push_back(static_cast<float>(q.tex));
            values.push_back(static_cast<float>(q.blend));
            for (const platform::Vertex& v : q.v)
                for (float f : {v.x, v.y, v.z, v.tx, v.ty, static_cast<float>(v.col)})
                    values.push_back(f);
        }
        platform_->quads.clear();
        return values;
    }
    // Colours are compared in packed form, so a difference too small to change a byte does not
    // count.
    static void expectSameRecord(const NodeData& a, const NodeData& b) {
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.y, b.y);
        EXPECT_EQ(a.z, b.z);
        EXPECT_EQ(a.angle, b.angle);
        EXPECT_EQ(a.hscale, b.hscale);
        EXPECT_EQ(a.vscale, b.vscale);
        EXPECT_EQ(a.color.toArgb(), b.color.toArgb());
    }
};

TEST_F(NodePrototypeTest, ACopyOfAKeptEntryIsTheNodeAFreshLoadGives) {
    setContent(
        "plain = { id = 'p', node_data = { x = 5, y = 6, z = 2, angle = 30, hscale = 2, "
        "vscale = 0.5, layer = 4, color = { 200, 10, 20, 30 } }, die_with_fx_stop = true },\n"
        "shard = { type = 1, id = 's', image = 'shard', node_data = { x = 40, y = 50, "
        "angle = 90, hscale = 1.5, vscale = 1.5, color = { 255, 150, 145, 140 } } }");
    for (const char* name : {"plain", "shard"}) {
        SCOPED_TRACE(name);
        // With nothing kept, the first call has to load the entry and keep it, and the second one
        // can only be a copy.
        dropNodePrototypes();
        const NodePtr loaded = createNode(name);
        EXPECT_EQ(nodePrototypeCount(), 1);
        const NodePtr copied = createNode(name);
        ASSERT_NE(copied, loaded);
        EXPECT_EQ(classOf(*copied), classOf(*loaded));
        EXPECT_EQ(copied->getId(), loaded->getId());
        EXPECT_EQ(copied->getLayer(), loaded->getLayer());
        EXPECT_EQ(copied->isVisible(), loaded->isVisible());
        EXPECT_EQ(copied->getDieWithFxStop(), loaded->getDieWithFxStop());
        EXPECT_EQ(copied->isInScene(), loaded->isInScene());
        EXPECT_FALSE(copied->hasParent());
        expectSameRecord(copied->getBase(), loaded->getBase());
        expectSameRecord(copied->getLocal(), loaded->getLocal());
        EXPECT_EQ(quadsOf(copied), quadsOf(loaded));

        // Each its own: a node changed by its user leaves the next one alone.
        copied->setPosition(1, 2, false);
        copied->setColor(Color{0.5f, 0.5f, 0.5f, 0.5f});
        if (auto* image = dynamic_cast<ImageNode*>(copied.get())) image->image().setFrame(1);
        const NodePtr next = createNode(name);
        expectSameRecord(next->getLocal(), loaded->getLocal());
        EXPECT_EQ(quadsOf(next), quadsOf(loaded));
    }
    // One quad gives 2 numbers for texture and blend mode and 6 for each of 4 corners, 26 in all.
    // This also makes sure that the comparisons above were not between two empty lists.
    EXPECT_EQ(quadsOf(createNode("shard")).size(), 2u + 4u * 6u);
    EXPECT_TRUE(platform_->logLines.empty());
}

TEST_F(NodePrototypeTest, KeptEntriesGoWhenTheContentIsReadAgainOrATextureIsFreed) {
    const std::string leaf = "leaf = { node_data = { x = 1, color = { 255, 255, 255, 255 } } }";
    struct Case {
        const char* what;
        std::function<void()> change;
        float x;  // of the next leaf
    };
    // Most changes leave the leaf's own data alone, so x stays 1. Rows with another x show that
    // the new table has been read.
    const Case cases[] = {
        {"NODES and FX read again",
         [&] { setContent("leaf = { node_data = { x = 2, color = { 255, 255, 255, 255 } } }"); },
         2},
        {"FX replaced", [&] { run("FX = {}"); }, 1},
        {"IMAGES replaced", [&] { run("IMAGES = {}"); }, 1},
        {"TEXTURES replaced", [&] { run("TEXTURES = {}"); }, 1},
        {"a texture freed", [&] { freeTexture("pic"); }, 1},
        {"the entry replaced by an equal table",
         [&] { run("NODES.leaf = { node_data = { x = 1, color = { 255, 255, 255, 255 } } }"); }, 1},
        {"the entry replaced", [&] { run("NODES.leaf = { node_data = { x = 3 } }"); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setContent(leaf);
        // Loads the texture, so that the row which frees it has something to free.
        textureHandle("pic", true);
        createNode("leaf");
        ASSERT_EQ(nodePrototypeCount(), 1);
        c.change();
        EXPECT_EQ(createNode("leaf")->getLocal().x, c.x);
        // The entry is kept again after the change, and nothing of the old content is left beside
        // it.
        EXPECT_EQ(nodePrototypeCount(), 1);
    }
    platform_->logLines.clear();

    // A change inside the entry's own table is not seen until the kept
    // entries are dropped.
    setContent(leaf);
    createNode("leaf");
    run("NODES.leaf.node_data.x = 7");
    // The entry is still the same table, so the kept node with x = 1 is copied and the 7 is not
    // noticed.
    EXPECT_EQ(createNode("leaf")->getLocal().x, 1.0f);
    dropNodePrototypes();
    EXPECT_EQ(nodePrototypeCount(), 0);
    EXPECT_EQ(createNode("leaf")->getLocal().x, 7.0f);
}

TEST_F(NodePrototypeTest, EntriesWithAnEffectChildrenOrARandomLoadAreLoadedEachTime) {
    setContent(
        "moving = { type = 1, image = 'shard', fx = 'wander', node_data = { color = { 255, "
        "255, 255, 255 } } },\n"
        "parent = { node_data = { color = { 255, 255, 255, 255 } }, children = { 'kid' } },\n"
        "kid = { node_data = { x = 4, color = { 255, 255, 255, 255 } } },\n"
        "counted = { type = 2, image = 'shard', counter = 'beat', node_data = { color = { 255, "
        "255, 255, 255 } } },\n"
        "odd = { type = 9, node_data = { color = { 255, 255, 255, 255 } } }",
        "wander = { stopflags = 1, lifetime = 500, velocity = { type = 1, param = 0, "
        "data = { 0, 10, 90, 500, 10, 90 } } }");
    // Has to be in place before the loop, because the `counted` entry looks up `beat` when it is
    // loaded.
    run("COUNTER = { beat = { 0, 0, 0, 3, 0, -10000, 0, 1, false, 100 } }");
    // Each name is made twice, so an entry wrongly kept by the first call would be in the count.
    // An unregistered type is also loaded afresh each time.
    for (const char* name : {"moving", "parent", "counted", "odd"}) {
        SCOPED_TRACE(name);
        createNode(name);
        createNode(name);
    }
    // Only the child, a plain leaf of its own, is kept.
    EXPECT_EQ(nodePrototypeCount(), 1);
    // The parent is built anew while its child may come from the kept node, and the child's data
    // must be the same either way.
    EXPECT_EQ(createNode("parent")->getChild(0)->getLocal().x, 4.0f);
}

}  // namespace
}  // namespace zest
