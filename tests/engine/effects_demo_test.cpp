// The demo effect nodes of data/effects_demo.lua load with the particle files
// the content tool writes at build time.
#include <gtest/gtest.h>

#include "platform/system.h"
#include "support/fake_platform.h"
#include "z_flash_node.h"
#include "z_lightning_node.h"
#include "z_lua.h"
#include "z_mesh_algorithms.h"
#include "z_mesh_node.h"
#include "z_node_factory.h"
#include "z_particle_node.h"

namespace zest {
namespace {

using testing_support::ScopedFakePlatform;

TEST(EffectsDemo, NodesLoadFromTheShippedContent) {
    ScopedFakePlatform fake;
    // The delta is fixed so that the five updates each particle node gets below stand for 5 x 0.05
    // = 0.25 s, however fast the test runs.
    fake->setFixedDelta(0.05f);
    // The built-in algorithms are registered before any mesh description loads, because each mesh
    // node is later expected to have found its algorithm.
    registerBuiltinAlgorithms();
    const std::string previous = platform::currentDir();
    // The script is opened by a bare file name, so the current folder has to be the data folder
    // first. That folder belongs to the whole process, which is why the old one is put back at the
    // end.
    ASSERT_TRUE(platform::changeDir(TAVOLIA_SOURCE_DATA_DIR));
    ASSERT_EQ(Lua::State::instance().doFile("zest.lua"), 0);
    Lua::StackValue nodes = Lua::State::instance().global("NODES");

    for (const char* name : {"demo_spark", "demo_smoke", "demo_star"}) {
        SCOPED_TRACE(name);
        Lua::StackValue desc = nodes[name];
        ASSERT_EQ(desc["type"].toInt(), 3);
        ParticleNode node;
        node.loadSpecific(desc);
        EXPECT_GT(node.system().record().emissionRate, 0);
        node.fire();
        for (int i = 0; i < 5; ++i) node.updateSelf();
        EXPECT_GT(node.system().liveCount(), 0);
    }
    ParticleNode star;
    star.loadSpecific(nodes["demo_star"]);
    EXPECT_EQ(star.system().record().shape, kShapePolygonEdge);
    EXPECT_EQ(star.system().shapeData().size(), 80u);

    Lua::StackValue bolt = nodes["demo_lightning"];
    ASSERT_EQ(bolt["type"].toInt(), 7);
    LightningNode lightning;
    lightning.loadSpecific(bolt);
    EXPECT_GT(lightning.segments().size(), 10u);

    for (const char* name :
         {"demo_mesh_wave", "demo_mesh_rect", "demo_mesh_twist", "demo_mesh_flag"}) {
        SCOPED_TRACE(name);
        Lua::StackValue desc = nodes[name];
        ASSERT_EQ(desc["type"].toInt(), 5);
        MeshNode mesh;
        mesh.loadSpecific(desc);
        EXPECT_TRUE(mesh.algorithm());
        EXPECT_EQ(mesh.getRows(), 9);
    }
    platform::changeDir(previous);
    // The log is searched last, so an error line logged by any of the loads above fails the test
    // even when the node itself looks right.
    EXPECT_FALSE(fake->logged("Error"));
}

// A cast of a null pointer gives null, so each line fails both when the factory returns nothing
// and when it returns a node of another type.
TEST(EffectsDemo, TheFactoryMakesTheEffectNodeTypes) {
    ScopedFakePlatform fake;
    EXPECT_TRUE(dynamic_cast<ParticleNode*>(createNodeOfType(kNodeTypeParticle).get()));
    EXPECT_TRUE(dynamic_cast<MeshNode*>(createNodeOfType(kNodeTypeMesh).get()));
    EXPECT_TRUE(dynamic_cast<FlashNode*>(createNodeOfType(kNodeTypeFlash).get()));
    EXPECT_TRUE(dynamic_cast<LightningNode*>(createNodeOfType(kNodeTypeLightning).get()));
    EXPECT_FALSE(fake->logged("not registered"));
}

}  // namespace
}  // namespace zest
