/*
 * Drives the castle's firework salvo and the city festival of rockets, kites and ribbons from
 * small Lua tables, then checks their state, their sounds and the nodes left in the scene's effect
 * pool. SetUp writes the tables and flights before a test starts a celebration. Time passes in
 * runFor, which steps both celebrations and then draws the pool, so a node dropped while drawing
 * is noticed one pass later. The celebrations and the pool are shared state behind M_MAP, which is
 * why the table-driven tests rebuild the fixture for each row.
 */
#include "city/celebrations.h"

#include <set>

#include "city_objects_fixture.h"
#include "support/run_headless.h"

namespace city {
namespace {

using city_testing::CityObjectsTest;

// Rockets fly for `lifetime` ms; kites and ribbons for 100 s.
std::string motions(int lifetime) {
    const std::string l = std::to_string(lifetime);
    // A later call replaces the FX entries of the same names, so a test can change the flight time
    // midway. Three rocket flights and two kite flights cover the largest counts in kCeleb.
    return "FX = FX or {} for i = 1, 3 do FX['m_firework_move_' .. i] = { stopflags = 1, lifetime "
           "= " +
           l +
           ", motion = { type = 2, data = { type = 1, param = 0, data = { 0, -90, -90 } } }, "
           "velocity = { type = 1, param = 0, data = { 0, 100, 100 } } } end "
           "for i = 1, 2 do FX['m_kite_fly_' .. i] = { stopflags = 1, lifetime = 100000 } end";
}

// Each time range is one unit wide, which keeps the launches close to a fixed rhythm whatever is
// drawn. Kites have 1 flight and 2 nodes, ribbons 2 flights and 1 node, so a mix-up of the counts
// shows in the names found in the pool.
const char* const kCeleb = R"(
g_interface = {
    city_celeb = {
        firework_time = { 100, 101 }, firework_num_pos = 2, firework_pos = { { 10, 500 }, { 20, 500 } },
        firework_num_fx = 3, firework_num_move_nodes = 2, firework_num_trail_nodes = 2,
        firework_num_expl_nodes = 3, firework_num_cloud_nodes = 2,
        kite_time = { 300, 301 }, kite_rect = { { 0, 0, 10, 10 }, { 900, 0, 910, 10 } },
        kite_num_fx = 1, kite_num_node = 2,
        ribbon_time = { 300, 301 }, ribbon_rect = { { 0, 0, 10, 10 }, { 900, 0, 910, 10 } },
        ribbon_num_fx = 2, ribbon_num_node = 1,
    },
    castle_celeb = {
        firework_rect = { 100, 400, 200, 450 }, firework_pause = { 0, 1 },
        firework_num_fx = 1, firework_num_move_nodes = 1, firework_num_trail_nodes = 1,
        firework_num_expl_nodes = 1, firework_num_cloud_nodes = 1,
    },
}
)";

class CelebrationsTest : public CityObjectsTest {
protected:
    void SetUp() override {
        CityObjectsTest::SetUp();
        useConfig(kCeleb);
        useMotions(5000);
        M_MAP::state().sceneEffectPool.reset(shell::LayerCityEffects);
    }
    static void useMotions(int lifetime) {
        // On a Lua error ASSERT_EQ leaves only this helper: the calling test is marked as failed
        // but runs on.
        ASSERT_EQ(luaL_dostring(zest::Lua::State::instance().raw(), motions(lifetime).c_str()), 0);
    }
    // `ms` of steady frames of the scene's celebration steps and pool.
    void runFor(int ms) {
        // The argument only sets the number of passes: 300 gives 19 (t = 0 to 288) and 16 gives
        // exactly one. The time each pass takes comes from the fixture's frame time, so after
        // setFrameMs(0) a pass moves no clock.
        for (int t = 0; t < ms; t += 16) {
            M_MAP::updateCastleFireworks();
            M_MAP::updateFestival();
            M_MAP::state().sceneEffectPool.render();
        }
    }
    static int festivalRocketsUp() {
        int n = 0;
        // The count goes up to kCastleRockets rather than kFestivalSlots, so a rocket launched
        // beyond the festival's own slots would show.
        for (int j = 0; j < kCastleRockets; ++j) n += M_MAP::festival().rocketActive[j];
        return n;
    }
    static int flyers(const Flyers& f) {
        int n = 0;
        for (bool a : f.active) n += a;
        return n;
    }
    // The pool's nodes (by name) with their effects.
    std::multiset<std::string> poolEntries() const {
        // A multiset, because many rockets share one node name and the salvo test counts the
        // copies. An entry is "node effect", or the bare node name when the node has no effect.
        std::multiset<std::string> out;
        const shell::EffectPool& pool = M_MAP::state().sceneEffectPool;
        for (int slot = 0; slot < shell::EffectPool::kSlots; ++slot) {
            const zest::NodePtr n = pool.nodeAt(slot);
            if (!n || !n->isAlive()) continue;
            const auto* named = dynamic_cast<const city_testing::NamedNode*>(n.get());
            if (!named) continue;
            out.insert(named->name() + (n->getFx() ? " " + n->getFx()->name() : ""));
        }
        return out;
    }
    // The test's start again, with `change` made to the tables and the log
    // emptied: for a table of cases.
    void startOverWith(const char* change) {
        // SetUp writes the full kCeleb again before the change goes in, so a case never inherits
        // what the case before it removed. The log is emptied last, which leaves only the lines
        // the celebrations write.
        TearDown();
        testing_support::freshStart();
        SetUp();
        useConfig(change);
        platform->logLines.clear();
    }
    // The Error lines logged that name `what`.
    int errorsNaming(const char* what) {
        int errors = 0;
        for (const std::string& l : platform->logLines)
            errors += l.find("Error") != l.npos && l.find(what) != l.npos;
        return errors;
    }
    // Ends every burst in the pool, as its last spark would.
    static void burstsEnd() {
        const shell::EffectPool& pool = M_MAP::state().sceneEffectPool;
        for (int slot = 0; slot < shell::EffectPool::kSlots; ++slot)
            if (const zest::NodePtr n = pool.nodeAt(slot)) n->kill(true);
    }
};

TEST_F(CelebrationsTest, RandomIndicesAndPointsStayInTheirRanges) {
    // With one choice or fewer the index is still 1, the first entry of a Lua table.
    for (int n : {-3, 0, 1}) EXPECT_EQ(M_MAP::randomIndex(n), 1) << n;
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(M_MAP::randomIndex(3));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    // The fractions are dropped and the right and bottom edges left out: x runs from 100 to 299
    // and y from 50 to 79. The 3000 draws are enough to expect both ends of the 200 possible x
    // values.
    const zest::Rect r(100.7f, 50.2f, 300.9f, 80.5f);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int i = 0; i < 3000; ++i) {
        const zest::PointF p = M_MAP::randomPointOf(r);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    EXPECT_EQ(minX, 100.0f);
    EXPECT_EQ(maxX, 299.0f);
    EXPECT_EQ(minY, 50.0f);
    EXPECT_EQ(maxY, 79.0f);
}

TEST_F(CelebrationsTest, ASalvoWithNoPauseTakesOffAtTheFirstStepWithThirtyTrailSounds) {
    M_MAP::startCastleFireworks();
    ASSERT_TRUE(M_MAP::castleFireworks().active);
    // A frame of 0 ms must not launch anything, even with a pause of 0; the first frame that takes
    // time launches the whole salvo.
    setFrameMs(0);
    M_MAP::updateCastleFireworks();
    EXPECT_TRUE(sounds.empty());
    setFrameMs(16);
    M_MAP::updateCastleFireworks();
    EXPECT_EQ(soundsStartingWith("city_celeb_fw_trail_"), 30);
    for (const Rocket& r : M_MAP::castleFireworks().rockets) {
        EXPECT_EQ(r.state, Rocket::Flying);
        EXPECT_EQ(r.motion.name(), "m_firework_move_1");
    }
    for (const zest::PointF& p : M_MAP::castleFireworks().start) {
        EXPECT_TRUE(p.x >= 100 && p.x < 200 && p.y >= 400 && p.y < 450) << p.x << "," << p.y;
    }
}

TEST_F(CelebrationsTest, TheSalvoEndsWhenItsLastBurstLeavesThePool) {
    // Flights of 200 ms are over well within the 300 ms run, so every rocket has reached its
    // burst.
    useMotions(200);
    M_MAP::startCastleFireworks();
    runFor(300);
    for (const Rocket& r : M_MAP::castleFireworks().rockets) ASSERT_EQ(r.state, Rocket::Exploding);
    EXPECT_EQ(soundsStartingWith("city_celeb_fw_fire_"), 30);
    EXPECT_EQ(poolEntries().count("m_firework_expl_1"), 30u);
    EXPECT_EQ(poolEntries().count("m_firework_cloud_1"), 30u);
    EXPECT_TRUE(M_MAP::castleFireworks().active);
    burstsEnd();
    runFor(16);  // the pool lets the bursts go as it draws
    // The update in that pass ran before the draw and still found the bursts in the pool. Only the
    // next update sees them gone and ends the salvo.
    EXPECT_TRUE(M_MAP::castleFireworks().active);
    runFor(16);
    EXPECT_FALSE(M_MAP::castleFireworks().active);
}

TEST_F(CelebrationsTest, AtMostTenFestivalRocketsFlyAndNoneStartsDuringTheSalvo) {
    M_MAP::startFestival();
    ASSERT_TRUE(M_MAP::festival().on);
    // No flight of 5000 ms ends within these 3000 ms, so no slot is freed and the slot count alone
    // stops the launches. As many trail sounds as slots shows that no launch was tried without a
    // free one.
    runFor(3000);
    EXPECT_EQ(festivalRocketsUp(), kFestivalSlots);
    EXPECT_EQ(soundsStartingWith("city_celeb_fw_trail_"), kFestivalSlots);
    for (int j = 0; j < kFestivalSlots; ++j) {
        const float x = M_MAP::festival().rockets[j].motion.startX();
        EXPECT_TRUE(x == 10.0f || x == 20.0f) << x;
    }

    // Everything bursts and goes; then the castle's salvo holds the launches.
    useMotions(100000);
    M_MAP::stopFestival();
    M_MAP::state().sceneEffectPool.clear();
    M_MAP::startFestival();
    // The long pause keeps the castle's own rockets on the ground for the whole run. The salvo is
    // active but silent, so any trail sound would have to come from the festival.
    useConfig("g_interface.castle_celeb.firework_pause = { 100000, 100001 }");
    M_MAP::startCastleFireworks();
    sounds.clear();
    runFor(2000);
    EXPECT_EQ(festivalRocketsUp(), 0);
    EXPECT_EQ(soundsStartingWith("city_celeb_fw_trail_"), 0);
    EXPECT_GT(flyers(M_MAP::festival().kites), 0);
    EXPECT_GT(flyers(M_MAP::festival().ribbons), 0);
}

// A launch-point count below 2, or none, still launches from the first
// point; with no point at all no rocket rises and the table is blamed.
TEST_F(CelebrationsTest, AMissingOrSmallPointCountLaunchesFromTheFirstPoint) {
    const struct {
        const char* change;
        int points;
    } cases[] = {
        {"g_interface.city_celeb.firework_num_pos = nil", 1},
        {"g_interface.city_celeb.firework_num_pos = 0", 1},
        {"g_interface.city_celeb.firework_num_pos = -2", 1},
        {"g_interface.city_celeb.firework_num_pos = 1", 1},
        {"g_interface.city_celeb.firework_num_pos = 0 g_interface.city_celeb.firework_pos = {}", 0},
        {"g_interface.city_celeb.firework_num_pos = nil g_interface.city_celeb.firework_pos = nil",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        startOverWith(c.change);
        M_MAP::startFestival();
        // Even without launch points the festival is on; only its rockets stay away.
        ASSERT_TRUE(M_MAP::festival().on);
        ASSERT_EQ(M_MAP::festival().launchPoints.size(), static_cast<size_t>(c.points));
        EXPECT_EQ(errorsNaming("firework_num_pos"), c.points == 0 ? 1 : 0);
        runFor(300);
        EXPECT_EQ(festivalRocketsUp() > 0, c.points > 0);
        for (int j = 0; j < kFestivalSlots; ++j)
            if (M_MAP::festival().rocketActive[j]) {
                EXPECT_EQ(M_MAP::festival().rockets[j].motion.startX(), 10.0f);
            }
    }
}

TEST_F(CelebrationsTest, KitesAndRibbonsFlyByTheKiteFlightsAndFreeTheirSlotsWhenGone) {
    M_MAP::startFestival();
    // Flights last 100 s, so no slot is freed during the run and both kinds fill up to their
    // limit.
    runFor(5000);
    EXPECT_EQ(flyers(M_MAP::festival().kites), kFestivalSlots);
    EXPECT_EQ(flyers(M_MAP::festival().ribbons), kFestivalSlots);
    // Ribbons take "m_kite_fly_%1%" by their own count (2), kites by theirs (1).
    std::set<std::string> ribbonFlights;
    for (const std::string& e : poolEntries()) {
        if (e.rfind("m_kite_", 0) == 0) {
            EXPECT_TRUE(e == "m_kite_1 m_kite_fly_1" || e == "m_kite_2 m_kite_fly_1") << e;
        } else if (e.rfind("m_ribbon_", 0) == 0) {
            ribbonFlights.insert(e);
        }
    }
    EXPECT_EQ(ribbonFlights,
              (std::set<std::string>{"m_ribbon_1 m_kite_fly_1", "m_ribbon_1 m_kite_fly_2"}));
    M_MAP::state().sceneEffectPool.clear();
    // With no time passing, no new kite or ribbon is due, and the single pass can only free the
    // slots whose nodes have left the pool.
    setFrameMs(0);
    runFor(16);
    EXPECT_EQ(flyers(M_MAP::festival().kites), 0);
    EXPECT_EQ(flyers(M_MAP::festival().ribbons), 0);
}

TEST_F(CelebrationsTest, TheFestivalOutlivesAClosedSceneAndAChangeOfPlayerEndsItNotTheSalvo) {
    // The hooks are kept in local variables so that the profile reset can be called by itself. The
    // salvo has no such hook, so it goes on through a change of player.
    ObjectHooks fireworks, festival;
    M_MAP::installCelebrations(fireworks, festival);
    M_MAP::startFestival();
    M_MAP::startCastleFireworks();
    M_MAP::close();
    EXPECT_TRUE(M_MAP::festival().on);
    ASSERT_TRUE(static_cast<bool>(festival.resetForProfile));
    EXPECT_FALSE(static_cast<bool>(fireworks.resetForProfile));
    festival.resetForProfile();
    EXPECT_FALSE(M_MAP::festival().on);
    EXPECT_TRUE(M_MAP::castleFireworks().active);
}

TEST_F(CelebrationsTest, MissingTablesOrPointsAreLoggedAndKeepThatCelebrationOff) {
    const struct {
        const char* change;
        bool festival, salvo;
        const char* logged;
    } cases[] = {
        {"g_interface.city_celeb = nil", false, true, "city_celeb"},
        {"g_interface.city_celeb.ribbon_rect = { { 0, 0, 1, 1 } }", false, true, "ribbon_rect"},
        {"g_interface.castle_celeb.firework_rect = nil", true, false, "firework_rect"},
        {"g_interface = nil", false, false, "castle_celeb"},
        {"g_interface.city_celeb.firework_num_pos = 5", true, true, "firework_num_pos"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        startOverWith(c.change);
        M_MAP::startFestival();
        M_MAP::startCastleFireworks();
        EXPECT_EQ(M_MAP::festival().on, c.festival);
        EXPECT_EQ(M_MAP::castleFireworks().active, c.salvo);
        EXPECT_GE(errorsNaming(c.logged), 1);
    }
    // Five points asked for, two held: rockets rise from those two.
    EXPECT_EQ(M_MAP::festival().launchPoints.size(), 2u);
}

}  // namespace
}  // namespace city
