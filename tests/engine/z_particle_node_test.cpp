/*
 * Drives a particle node from its inputs, Lua keys and a binary emitter file, through firing,
 * stopping, dying, drawing and cloning. The fixture writes the file, builds a Lua table T that
 * points to it and loads the node from that table. Tests then step the node by hand: renderSelf
 * starts the emitter once no pause is left and draws live particles, while updateSelf advances the
 * countdown and the particles by the fake platform's fixed step. A test that wants particles
 * therefore needs a render, or a call to fire, before its update.
 */
#include "z_particle_node.h"

#include <gtest/gtest.h>

#include <cstring>
#include <lua.hpp>
#include <string>

#include "support/fake_platform.h"
#include "support/temp_dir.h"
#include "z_lua.h"
#include "z_random.h"

namespace zest {
namespace {

using testing_support::ScopedFakePlatform;
using testing_support::TempDir;

void run(const std::string& code) {
    ASSERT_EQ(luaL_dostring(Lua::State::instance().raw(), code.c_str()), 0) << code;
}

// Copies four bytes in the machine's own order, so the value behind p must be exactly four bytes
// wide.
void putWord(std::string& out, const void* p) {
    const char* c = static_cast<const char*>(p);
    out.append(c, 4);
}

// A particle file of standing particles: rate, lifetime, particle life.
std::string particleFile(std::int32_t rate, float lifetime, float life, std::int32_t blend = 0) {
    // The loop counters are word indices, so the byte offset is the index times 4: word 15 sits at
    // 60. The words total 39, or 156 bytes, with no shape data count after them. One word too many
    // or too few shifts every later field.
    std::string b;
    putWord(b, &rate);
    putWord(b, &lifetime);
    putWord(b, &life);
    putWord(b, &life);
    const float zero = 0.0f, one = 1.0f;
    for (int i = 4; i < 15; ++i) putWord(b, &zero);   // offsets 16..59
    for (int i = 15; i < 17; ++i) putWord(b, &one);   // sizes 60, 64
    for (int i = 17; i < 21; ++i) putWord(b, &zero);  // 68..83
    for (int i = 21; i < 29; ++i) putWord(b, &one);   // colours 84..115
    for (int i = 29; i < 31; ++i) putWord(b, &zero);  // 116, 120
    putWord(b, &blend);                               // 124
    const std::int32_t shape = 0, noForce = 9;
    putWord(b, &shape);
    putWord(b, &zero);
    putWord(b, &zero);
    putWord(b, &noForce);
    for (int i = 36; i < 39; ++i) putWord(b, &zero);
    return b;
}

// Places the node in the world without a parent (both records, so that the
// transform step agrees).
class PlacedParticleNode : public ParticleNode {
public:
    void place(float x, float y) {
        NodeData d;
        d.x = x;
        d.y = y;
        setNodeData(d);
        world_ = d;
    }
    void setWorld(const NodeData& d) {
        setNodeData(d);
        world_ = d;
    }
};

struct Fixture : ::testing::Test {
    ScopedFakePlatform fake;
    TempDir dir;

    std::shared_ptr<PlacedParticleNode> load(const std::string& keys, const std::string& file) {
        std::string path = dir.write("fx.psi", file);
        // The Lua state is shared by all tests, so both globals are assigned anew on each load.
        // IMAGES stays empty, yet the node still gets an image, which the blend mode checks rely
        // on.
        run("IMAGES = {}\nT = { image = 'none', ps_file = '" + path + "', " + keys + " }");
        auto node = std::make_shared<PlacedParticleNode>();
        node->loadSpecific(Lua::State::instance().global("T"));
        // A test that wants another step must set it after load(), and a second load() puts 0.1 s
        // back.
        fake->setFixedDelta(0.1f);
        return node;
    }
};

using ParticleNodeTest = Fixture;

TEST_F(ParticleNodeTest, LoadReadsTheKeysAndGivesTheImageTheFileBlendMode) {
    auto node = load("move_particles = true, emiter_affected_ndata = 1, pause_before_fire = 0.5",
                     particleFile(10, -1.0f, 1.0f, 3));
    EXPECT_EQ(node->system().record().emissionRate, 10);
    EXPECT_TRUE(node->moveParticles());
    EXPECT_FALSE(node->dieWithPsStop());
    EXPECT_FALSE(node->liveUntilAllParticlesDie());
    EXPECT_TRUE(node->emitterAffectedNodeData());
    EXPECT_FLOAT_EQ(node->pauseBeforeFire(), 0.5f);
    ASSERT_TRUE(node->system().image());
    EXPECT_EQ(node->system().image()->blendMode(), 3);
}

TEST_F(ParticleNodeTest, AnUnusableFileLoadsANodeThatEmitsNothing) {
    // The whole record takes 156 bytes: the first string stops at 90 and the second holds nothing.
    for (const std::string& file : {particleFile(10, -1, 1).substr(0, 90), std::string()}) {
        auto node = load("", file);
        EXPECT_EQ(node->system().record().emissionRate, 0);
        EXPECT_EQ(node->system().image()->blendMode(), 0);
        node->renderSelf();
        for (int i = 0; i < 10; ++i) node->updateSelf();
        EXPECT_EQ(node->system().liveCount(), 0);
        EXPECT_TRUE(node->isAlive());
        EXPECT_TRUE(fake->logged("Error"));
    }
}

TEST_F(ParticleNodeTest, WithoutAPauseTheFirstRenderFiresAtTheWorldPosition) {
    auto node = load("", particleFile(10, -1, 5));
    node->place(30, 40);
    EXPECT_TRUE(node->system().isStopped());
    node->renderSelf();
    EXPECT_FALSE(node->system().isStopped());
    EXPECT_EQ(node->pauseBeforeFire(), -1.0f);
    EXPECT_EQ(node->system().location().x, 30.0f);
    node->updateSelf();
    ASSERT_EQ(node->system().liveCount(), 1);
    EXPECT_EQ(node->system().particle(0).x, 30.0f);
    EXPECT_EQ(node->system().particle(0).y, 40.0f);
}

TEST_F(ParticleNodeTest, ThePauseCountsDownInUpdatesAndAnEarlyFireDoesNotCancelIt) {
    auto node = load("pause_before_fire = 0.25", particleFile(10, -1, 5));
    // Both 0.25 and 0.125 are exact in binary, so two updates bring the countdown to exactly 0 and
    // the plain comparison below holds.
    fake->setFixedDelta(0.125f);
    node->renderSelf();
    EXPECT_TRUE(node->system().isStopped());
    node->fire();  // at once, by hand
    EXPECT_FALSE(node->system().isStopped());
    // Stops the system directly, because stopParticles on the node would cancel the countdown too.
    node->system().stop(false);
    node->updateSelf();
    EXPECT_FLOAT_EQ(node->pauseBeforeFire(), 0.125f);
    node->updateSelf();
    EXPECT_EQ(node->pauseBeforeFire(), 0.0f);
    node->renderSelf();  // the countdown fires as well
    EXPECT_FALSE(node->system().isStopped());
    // -1 means that no fire is pending.
    EXPECT_EQ(node->pauseBeforeFire(), -1.0f);

    auto other = load("pause_before_fire = 0.25", particleFile(10, -1, 5));
    other->stopParticles(false);  // cancels the pending fire
    // load() has set the step back to 0.1 s, so five updates cover 0.5 s, well past the pause of
    // 0.25 s.
    for (int i = 0; i < 5; ++i) {
        other->updateSelf();
        other->renderSelf();
    }
    EXPECT_TRUE(other->system().isStopped());
}

TEST_F(ParticleNodeTest, StoppingLetsTheParticlesFinishOnlyWhenAsked) {
    auto lasting = load("live_until_all_particles_die = true", particleFile(10, -1, 0.5f));
    auto sudden = load("", particleFile(10, -1, 0.5f));
    for (auto* node : {lasting.get(), sudden.get()}) {
        node->renderSelf();
        for (int i = 0; i < 3; ++i) node->updateSelf();
        ASSERT_GT(node->system().liveCount(), 0);
        node->stop();
    }
    EXPECT_FALSE(sudden->isAlive());
    EXPECT_TRUE(lasting->isAlive());
    EXPECT_TRUE(lasting->system().isStopped());
    int updates = 0;
    while (lasting->isAlive() && updates < 100) {
        const int before = lasting->system().liveCount();
        lasting->updateSelf();
        lasting->renderSelf();
        EXPECT_LE(lasting->system().liveCount(), before);  // no new particles
        ++updates;
    }
    EXPECT_FALSE(lasting->isAlive());
    EXPECT_EQ(lasting->system().liveCount(), 0);
    // The youngest particle needs about five steps of 0.1 s to reach its 0.5 s; the sixth leaves
    // room for float rounding.
    EXPECT_LE(updates, 6);
}

TEST_F(ParticleNodeTest, StoppingBeforeAPendingFireNeverStartsTheEmitter) {
    auto node = load("live_until_all_particles_die = true, pause_before_fire = 0.2",
                     particleFile(10, -1, 0.5f));
    node->stop();
    // Five updates run past the 0.2 s pause, so a fire still pending would show here. With no live
    // particles to wait for, the node ends even though it was told to wait for them.
    for (int i = 0; i < 5; ++i) {
        node->updateSelf();
        node->renderSelf();
    }
    EXPECT_TRUE(node->system().isStopped());
    EXPECT_FALSE(node->isAlive());
}

TEST_F(ParticleNodeTest, DieWithPsStopEndsAfterTheLifetimePlusTheLastParticleLife) {
    auto node = load("die_with_ps_stop = true", particleFile(10, 0.5f, 0.3f));
    // Rate 10 adds 1.25 a step. With the fraction carried over, the sums 1.25, 1.5 and 1.75 make
    // one particle in each of the first three updates.
    fake->setFixedDelta(0.125f);
    node->renderSelf();
    int updates = 0;
    while (node->isAlive() && updates < 100) {
        node->updateSelf();
        node->renderSelf();
        ++updates;
    }
    // The lifetime is reached in the 4th update (no emission in it); the
    // particle born in the 3rd lives 0.3 s, so it is gone in the 6th.
    EXPECT_EQ(updates, 6);
}

TEST_F(ParticleNodeTest, NodeDataReachesTheParticlesOnlyWhenAsked) {
    for (bool affected : {false, true}) {
        auto node = load(affected ? "emiter_affected_ndata = true" : "", particleFile(10, -1, 5));
        NodeData d;
        d.x = 10;
        d.hscale = 2.0f;
        d.color = Color(0.5f, 1, 1, 1);
        node->setWorld(d);
        node->renderSelf();
        node->updateSelf();
        node->renderSelf();
        ASSERT_FALSE(fake->quads.empty());
        const platform::Quad& q = fake->quads.back();
        EXPECT_FLOAT_EQ(q.v[1].x - q.v[0].x, affected ? 2.0f : 1.0f);
        // The shift binds tighter than the mask, so this is the red byte: 0.5 x 255 = 127.5, cut
        // to 127.
        EXPECT_EQ(q.v[0].col >> 16 & 0xFF, affected ? 127u : 255u);
        // Otherwise quads from the first pass would satisfy the emptiness check of the second.
        fake->quads.clear();
    }
}

TEST_F(ParticleNodeTest, ACloneCarriesTheSystemAndSharesTheImage) {
    auto node = load("move_particles = true, pause_before_fire = 2", particleFile(10, -1, 5));
    // A fire by hand leaves the countdown running, so the clone is taken with one live particle
    // and 1.9 s of pause left.
    node->fire();
    node->updateSelf();
    NodePtr copy = node->clone();
    auto* p = dynamic_cast<ParticleNode*>(copy.get());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->system().liveCount(), node->system().liveCount());
    EXPECT_EQ(p->system().image(), node->system().image());
    EXPECT_TRUE(p->moveParticles());
    EXPECT_FLOAT_EQ(p->pauseBeforeFire(), node->pauseBeforeFire());
    p->updateSelf();
    EXPECT_EQ(node->system().liveCount(), 1);  // independent from here on
    EXPECT_EQ(p->system().liveCount(), 2);
}

TEST(ParticleNodeCreator, ANewNodeEmitsNothingAndDrawsNothing) {
    ScopedFakePlatform fake;
    fake->setFixedDelta(0.1f);
    // No table is loaded, so the node runs on its default record.
    NodePtr node = createParticleNode();
    auto* p = dynamic_cast<ParticleNode*>(node.get());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->pauseBeforeFire(), 0.0f);
    p->renderSelf();
    p->updateSelf();
    p->renderSelf();
    EXPECT_EQ(p->system().liveCount(), 0);
    EXPECT_TRUE(fake->quads.empty());
}

}  // namespace
}  // namespace zest
