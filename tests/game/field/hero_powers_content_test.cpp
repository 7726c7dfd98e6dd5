// The demo content carries every node, effect and sound the hero powers
// play, and every effect of theirs ends by itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field_fixture.h"
#include "level_by_name.h"
#include "z_lua.h"

namespace field {
namespace {

class HeroPowersContentTest : public field_testing::FieldTest {};

// Names are looked up in the engine's Lua tables, so a renamed or dropped entry shows here and not
// in the middle of a power. Missing nodes and sounds are all reported in one run, while a missing
// effect ends the test at once, since its fields are read next.
TEST_F(HeroPowersContentTest, EveryPowerNodeEffectAndSoundIsThereAndEveryEffectEnds) {
    field_testing::DemoContent content(lua);
    // Without the content loaded every lookup below would fail, so the test stops here.
    ASSERT_TRUE(content.ok());
    zest::Lua::State& engine = zest::Lua::State::instance();

    // These names do not vary with the power level; the loop below adds four more for each level,
    // 22 in all.
    std::vector<std::string> nodes = {"g_hero_athena_fire",
                                      "g_hero_athena_fire_expl",
                                      "g_hero_poseidon_fire_thundercloud",
                                      "g_hero_poseidon_fire_blob",
                                      "g_hero_poseidon_fire_expl",
                                      "g_hero_cyclop_fire_fly",
                                      "g_hero_cyclop_fire_expl",
                                      "g_hero_heracles_fire_fly",
                                      "g_hero_heracles_fire_expl",
                                      "hercules_sbit"};
    // Seven here and three more for each level make 16.
    std::vector<std::string> sounds = {"g_hero_athena_fire_fly",   "g_hero_athena_fire_expl",
                                       "g_hero_poseidon_fire_fly", "g_hero_poseidon_fire_expl",
                                       "g_hero_cyclop_fire",       "g_hero_heracles_fire",
                                       "g_hero_heracles_expl"};
    for (int level = 1; level <= 3; ++level) {
        const std::string n = std::to_string(level);
        nodes.push_back("g_hero_zeus_fire_main_" + n);
        nodes.push_back("g_hero_prometheus_fire_fireball_" + n);
        nodes.push_back("g_hero_prometheus_fire_fireball_" + n + "_expl");
        // This look counts from 0, so levels 1 to 3 give zamok_select_0 to zamok_select_2.
        nodes.push_back("zamok_select_" + std::to_string(level - 1));
        sounds.push_back("g_hero_prometheus_fire_fly_" + n);
        sounds.push_back("g_hero_prometheus_fire_expl_" + n);
        sounds.push_back("g_hero_zeus_fire_" + n);
    }
    for (const std::string& name : nodes)
        EXPECT_TRUE(engine.global("NODES")[name.c_str()].isTable()) << name;
    for (const std::string& name : sounds)
        EXPECT_TRUE(engine.global("SOUNDS")[name.c_str()].isTable()) << name;

    // Effects played on a node, and the flights that end where they land
    // (or after their time at the latest).
    const char* const effects[] = {"droj_ot_vzriva",
                                   "zeus_padenie",
                                   "g_hero_prometheus_fire_fireball",
                                   "g_hero_prometheus_fire_fireball_expl",
                                   "g_hero_athena_fire",
                                   "g_hero_poseidon_fire_blob",
                                   "g_hero_cyclop_fire_fly",
                                   "g_hero_cyclop_fire_expl",
                                   "g_hero_heracles_fire_fly",
                                   "g_hero_heracles_fire_expl",
                                   "Droj_ot_Geroya"};
    for (const char* name : effects) {
        SCOPED_TRACE(name);
        zest::Lua::StackValue fx = engine.global("FX")[name];
        ASSERT_TRUE(fx.isTable());
        // Its table must still exist, which is why the skip comes after that check.
        if (std::string(name) == "Droj_ot_Geroya") continue;  // the aim's shake runs until stopped
        // Only the lowest bit is tested, so an effect may carry other stop flags as well.
        EXPECT_EQ(fx["stopflags"].toInt() & 1, 1);
        // A positive lifetime bounds the effect even if nothing else stops it.
        EXPECT_GT(fx["lifetime"].toInt(), 0);
    }
    // The bursts played without an effect run their own and die with it.
    for (const char* name : {"g_hero_athena_fire_expl", "g_hero_poseidon_fire_expl",
                             "g_hero_poseidon_fire_thundercloud", "g_hero_zeus_fire_main_1"}) {
        SCOPED_TRACE(name);
        zest::Lua::StackValue node = engine.global("NODES")[name];
        // The node has to go together with its effect, as no one else is expected to take it away.
        EXPECT_TRUE(node["die_with_fx_stop"].toBool());
        // The effect is found through the node's own fx field, so a node that names an effect
        // missing from FX fails on the next line.
        zest::Lua::StackValue fx = engine.global("FX")[node["fx"].toString().c_str()];
        ASSERT_TRUE(fx.isTable());
        // Both halves are needed: the flag ties the node to its effect, and the lifetime makes
        // that effect end.
        EXPECT_GT(fx["lifetime"].toInt(), 0);
    }
}

}  // namespace
}  // namespace field
