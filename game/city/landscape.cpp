/*
 * Holds the city's ground as one set of nodes and an array of surf spawners. `load` creates the
 * nodes by name and hands each spawner its table; `render` then draws nearly everything at once in
 * a fixed order. The mountain and the bridge are only queued there and appear when the depth draw
 * list is flushed.
 */
#include "city/landscape.h"

#include <boost/format.hpp>
#include <string>

#include "city/depth_draw_list.h"
#include "shell/game_config.h"
#include "shell/module_state.h"
#include "z_log.h"
#include "z_node_factory.h"

namespace city {

namespace M_LANDSCAPE {

namespace {

shell::ModuleState<Nodes> g_nodes;
shell::ModuleState<std::array<backgrounds::SurfSpawner, kSurfSpawners>> g_surf;

// The table each spawner reads: the dark surfs come from three spawners each,
// with the same settings and their own random numbers.
const char* const kSurfTables[kSurfSpawners] = {
    "effect_river_surflight_1", "effect_river_surfdark_1",  "effect_river_surfdark_1",
    "effect_river_surfdark_1",  "effect_river_surflight_2", "effect_river_surfdark_2",
    "effect_river_surfdark_2",  "effect_river_surfdark_2",
};

// Takes the number as it appears in the name, so the callers pass `i + 1`.
zest::NodePtr numbered(const char* base, int i) {
    return zest::createNode((boost::format(base) % i).str());
}

void draw(const zest::NodePtr& node) {
    if (node) zest::drawNode(node);
}

}  // namespace

void load() {
    Nodes& n = *g_nodes;
    n.back = zest::createNode("m_back_1");
    n.mountain = zest::createNode("m_mountain");
    n.bridge = zest::createNode("m_bridge");
    n.waterBack = zest::createNode("m_water_back");
    for (int i = 0; i < kWaterFixes; ++i) n.waterFix[i] = numbered("m_water_fix%1%", i + 1);
    for (int i = 0; i < kWells; ++i) n.wellWater[i] = numbered("m_well_water_%1%", i + 1);
    for (int i = 0; i < kCoasts; ++i) n.riverCoast[i] = numbered("m_river_coast_%1%", i + 1);
    n.flowLight1 = zest::createNode("m_river_flowlight_1");
    n.flowDark1 = zest::createNode("m_river_flowdark_1");
    n.flowLight2 = zest::createNode("m_river_flowlight_2");
    n.flowDark2 = zest::createNode("m_river_flowdark_2");
    n.farWaterWave = zest::createNode("m_farwater_wave");

    const zest::Lua::StackValue common = shell::gameConfigLua().global("m_common");
    // The nodes above are already created at this point, so the ground keeps its pictures and only
    // the surf is left unloaded.
    if (!common.isTable()) {
        ZLOG(zest::kLogError, "no table [m_common]: the river has no surf");
        return;
    }
    // The index ties a spawner to its entry in `kSurfTables`: spawners 1, 2 and 3 all read
    // "effect_river_surfdark_1".
    for (int i = 0; i < kSurfSpawners; ++i) (*g_surf)[i].load(common[kSurfTables[i]]);
}

void render() {
    const Nodes& n = *g_nodes;
    // The order of the calls is the layering: water, flow and surf lie under the back picture,
    // while the far wave, the coasts and the wells lie over it.
    draw(n.waterBack);
    for (const zest::NodePtr& fix : n.waterFix) draw(fix);
    draw(n.flowDark1);
    draw(n.flowLight1);
    draw(n.flowDark2);
    draw(n.flowLight2);
    for (backgrounds::SurfSpawner& surf : *g_surf) surf.render();
    draw(n.back);
    draw(n.farWaterWave);
    for (const zest::NodePtr& coast : n.riverCoast) draw(coast);
    for (const zest::NodePtr& well : n.wellWater) draw(well);
    // Without the check a null node would still use up a slot of row 0 in the list.
    if (n.mountain) depthDrawList().addAtNodeY(n.mountain);
    if (n.bridge) depthDrawList().addAtNodeY(n.bridge);
}

const Nodes& nodes() { return *g_nodes; }
const backgrounds::SurfSpawner& spawner(int index) { return (*g_surf)[index]; }

}  // namespace M_LANDSCAPE

}  // namespace city
