// A small city for the building slot and economy tests: all 28 buildings in
// `m_common` with plain numbers (building k employs k + 1 people and makes
// 10 + k food, 20 + k defence, 30 + k culture, for 100 + k gold), threshold
// tables, a castle, hit areas and hover texts for a few buildings, and nodes
// that write their names into `drawn` when they are drawn.
#pragma once

#include <gtest/gtest.h>
#include <lauxlib.h>

#include <lua.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "city/building_slots.h"
#include "city/city_economy.h"
#include "city/depth_draw_list.h"
#include "game/shell/hover_fixture.h"
#include "named_node.h"
#include "shell/effect_pool.h"
#include "shell/game_config.h"
#include "shell/hover_texts.h"
#include "shell/intersect_areas.h"
#include "shell/key_bindings.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"
#include "z_input.h"
#include "z_lua.h"

namespace city_testing {

const char* const kCityConfig = R"(
m_common = { init_man_work = 2, init_food_inc = 1, init_defence_inc = 1, init_culture_inc = 1 }
local names = { "mill_1", "mill_2", "barn_1", "barn_2", "port_1", "port_2", "garden_1",
    "garden_2", "wall_1", "wall_2", "academy_1", "academy_2", "forge_1", "forge_2", "stable_1",
    "stable_2", "theatre_1", "theatre_2", "stadium_1", "stadium_2", "aqueduct_1", "aqueduct_2",
    "area_1", "area_2", "zeus_1", "nika_1", "oracle_1", "lighthouse_1" }
for k, name in ipairs(names) do
    local id = k - 1
    m_common[name] = {
        nodes = { { "n_" .. name, 1 } },
        nodes_work = { { "w_" .. name, 1 } },
        nodes_free = { { "f_" .. name, 1 } },
        app_node = "app_" .. name,
        pos_center = { 10 * id, 300 },
        empty_sign_pos = { 10 * id, 280 },
        workers = id + 1, res_food = 10 + id, res_defence = 20 + id, res_joy = 30 + id,
        needres = { gold = 100 + id },
    }
end
m_common.zeus_1.needres.phoenix = 2
local t = { -100, -20, 0, 80, 400 }
for n = 1, 8 do
    m_common["chapter_" .. n .. "_power"] = { food_power = t, defence_power = t, culture_power = t }
end
m_common.chapter_8_power = { food_power = { -1000, -900, -800, -700, 5000 },
    defence_power = t, culture_power = t }
m_castle = { max_upgrades = 3, mantotal_need = { 10, 20, 30 } }
)";

// mill_1 and mill_2 overlap between x 50 and 100; port_1 stands apart.
const char* const kCityAreas = R"(
map = {
    mill_1 = { nr = 1, rect = { {0, 0, 100, 100} } },
    mill_2 = { nr = 1, rect = { {50, 0, 100, 100} } },
    barn_1 = { nr = 1, rect = { {50, 0, 100, 100} } },
    port_1 = { nr = 1, rect = { {400, 0, 100, 100} } },
}
)";

const char* const kCityTexts = R"(
covertext = { map = {
    default_node = "popup", default_intersect_group = "map", default_time_wait = 100,
    mill_1 = { intersect = "mill_1", text = "Mill" },
    mill_2 = { intersect = "mill_2", text = "Great mill" },
    barn_1 = { intersect = "barn_1", text = "Barn" },
    port_1 = { intersect = "port_1", text = "Port" },
    zeus_1 = { intersect = "port_1", text = "Temple" },
} }
)";

class CityTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(luaL_dostring(config.raw(), kCityConfig), 0);
        shell::setGameConfigLua(&config);
        shell::gameConfig().castleMaxUpgrades = 3;
        shell::playerProfile().gold = 10000;
        shell::playerProfile().phoenix = 5;
        shell::setSceneNodeMaker([this](const std::string& name) {
            auto node = std::make_shared<NamedNode>(name, &drawn);
            made[name] = node;
            return node;
        });
        dir.write("intersects.lua", kCityAreas);
        dir.write("covertext.lua", kCityTexts);
        hover_testing::useHoverAreas(dir.path() + "/");
        shell::loadCoverTexts();
        hoverTexts.init("map");
        city::buildingScene().hoverTexts = &hoverTexts;
        city::buildingScene().sceneEffects = &effects;
        city::buildingScene().refreshPeople = [this] { ++peopleRefreshes; };
        platform->frameDelta = 0.1f;
    }
    void TearDown() override {
        shell::setSceneNodeMaker(nullptr);
        shell::setGameConfigLua(nullptr);
    }

    // Loads every slot and sets the start values of the economy.
    void loadCity() {
        city::readEconomyBase();
        city::loadBuildingSlots();
    }
    // Everything the standing buildings draw in one render pass, in order.
    std::vector<std::string> drawPass() {
        drawn.clear();
        city::renderBuildingSlots();
        city::depthDrawList().flush();
        return drawn;
    }
    // One input step with the mouse at (x, y), the left button up or down.
    void inputAt(float x, float y, bool down = false) {
        platform->mouseX = x;
        platform->mouseY = y;
        platform->keys[1] = down;
        zest::updateInput();
        bool taken = false;
        city::handleBuildingInput(taken);
    }
    void clickAt(float x, float y) {
        inputAt(x, y, true);
        inputAt(x, y, false);
    }
    bool hasHoverText(const std::string& name) const {
        for (int i = 0; i < hoverTexts.count(); ++i)
            if (hoverTexts.name(i) == name) return true;
        return false;
    }
    city::BuildingSlot& slot(const std::string& name) {
        return city::buildingSlot(city::buildingIndexFromName(name));
    }

    zest::Lua::State config;
    testing_support::ScopedFakePlatform platform;
    testing_support::TempDir dir;
    shell::CoverTextManager hoverTexts;
    shell::SmallEffectPool effects;
    std::vector<std::string> drawn;
    std::map<std::string, std::shared_ptr<NamedNode>> made;
    int peopleRefreshes = 0;
};

}  // namespace city_testing
