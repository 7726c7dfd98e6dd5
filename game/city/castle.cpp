/*
 * Keeps one castle whose pictures follow the player profile. load() makes the main node and the
 * cover and fills the part lists, which setLevel() later refills together with the hover text. The
 * input, frame and render steps reach the scene through installHooks() and do nothing until load()
 * has set `isLoaded`. Broken content is logged or skipped and leaves a part with fewer nodes or
 * none, while the rest of the castle still draws.
 */
#include "city/castle.h"

#include <algorithm>
#include <boost/format.hpp>

#include "city/celebrations.h"
#include "city/city_scene.h"
#include "city/depth_draw_list.h"
#include "shell/game_config.h"
#include "shell/gameplay_log.h"
#include "shell/intersect_areas.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "z_log.h"

namespace city {

namespace M_CASTLE {

namespace {

using zest::Lua::StackValue;

// The hover text names the castle from the second upgrade on.
const int kNamedFromUpgrade = 2;

shell::ModuleState<Castle> g_castle;

// The upgrade slots: `max_upgrades`, cut to the profile's 50 names.
int upgradeSlots() {
    const int wanted = shell::gameConfig().castleMaxUpgrades;
    if (wanted > kMaxUpgrades)
        ZLOGF(zest::kLogError,
              boost::format("m_castle.max_upgrades is %1%; the castle keeps the first %2%") %
                  wanted % kMaxUpgrades);
    // A negative setting becomes 0, so loops up to the result stay inside the `parts` array.
    return std::max(0, std::min(wanted, kMaxUpgrades));
}

void readPart(DepthNodeList<kMaxPartNodes>& list, const std::string& part) {
    list = DepthNodeList<kMaxPartNodes>();
    const StackValue castle = shell::gameConfigLua().global("m_castle");
    if (!castle.isTable() || !castle[part].isTable()) {
        ZLOGF(zest::kLogError,
              boost::format("castle part [%1%] has no table in m_castle: nothing drawn for it") %
                  part);
        return;
    }
    const StackValue nodes = castle[part]["nodes_small"];
    // A part without `nodes_small` stays empty and, unlike a missing part table, is not logged.
    if (!nodes.isTable()) return;
    const int length = nodes.length();
    for (int i = 1; i <= length; ++i) {
        const StackValue item = nodes[i];
        // A skipped entry takes up no place, so entries 0 to count - 1 are filled without gaps.
        if (!item.isTable()) continue;
        const StackValue nodeName = item[1];
        const std::string name = nodeName.isString() ? nodeName.toString() : "";
        if (list.count == kMaxPartNodes) {
            ZLOGF(zest::kLogError,
                  boost::format("castle part [%1%] has more than %2% nodes_small, [%3%] left out") %
                      part % kMaxPartNodes % name);
            // Goes on instead of stopping, so that each surplus node is logged by name: of 12
            // entries the last two.
            continue;
        }
        auto& entry = list.entries[list.count++];
        entry.name = name;
        entry.mode = item[2].toInt();
        entry.node = shell::createSceneNode(name);
    }
}

void readParts(Castle& c) {
    c.upgrades = upgradeSlots();
    const shell::PlayerProfile& p = shell::playerProfile();
    for (int j = 0; j < kMaxUpgrades; ++j) {
        // All 50 lists are emptied, also those past `upgrades`, so no part of an earlier profile
        // stays. An empty name leaves its own list empty and does not shift the later ones.
        c.parts[j] = DepthNodeList<kMaxPartNodes>();
        if (j < c.upgrades && !p.castle_name[j].empty()) readPart(c.parts[j], p.castle_name[j]);
    }
}

void addHoverText() {
    M_MAP::state().hoverTexts.add(
        shell::playerProfile().castle_upgrade >= kNamedFromUpgrade ? "castle" : "castle_place");
}

}  // namespace

const Castle& castle() { return *g_castle; }

void load() {
    Castle& c = *g_castle;
    c.mainNode = shell::createSceneNode("m_castle_main");
    c.hover.load("m_castle_mousecover");
    readParts(c);
    c.isLoaded = true;
    addHoverText();
}

void setLevel(bool celebrate) {
    shell::CoverTextManager& texts = M_MAP::state().hoverTexts;
    // Which of the two texts was added last is not recorded, so both go first; otherwise the step
    // from upgrade 1 to 2 would leave "castle_place" beside "castle".
    texts.remove("castle_place");
    texts.remove("castle");
    addHoverText();
    readParts(*g_castle);
    if (celebrate) M_MAP::startCastleFireworks();
}

void handleInput() {
    Castle& c = *g_castle;
    if (!c.isLoaded) return;
    const bool inside =
        shell::isMouseInArea("map", "castle", shell::kNoAreaPosition, shell::kNoAreaPosition);
    // The hover call stands first so that it runs in every step, also with the mouse outside.
    // Behind the key test it would learn of the mouse only on a click.
    if (!c.hover.hover(inside) || !shell::keyClick.isReleased()) return;
    // Behind the city map first; while that scene change runs the second
    // request is refused.
    if (shell::isWindowOpen(shell::WindowId::A3_MAP))
        shell::requestTransition(shell::TransitionKind::MapToCastle);
    if (shell::isWindowOpen(shell::WindowId::A2_MAIN_MENU))
        shell::requestTransition(shell::TransitionKind::MainMenuToCastle);
    shell::writeGameplayLog("+++ CLICK CASTLE +++");
}

void frame() {
    if (g_castle->isLoaded) g_castle->hover.frame();
}

void render() {
    const Castle& c = *g_castle;
    if (!c.isLoaded) return;
    if (c.mainNode) depthDrawList().addAtNodeY(c.mainNode);
    for (int j = 0; j < c.upgrades; ++j)
        for (int i = 0; i < c.parts[j].count; ++i)
            addByDepthMode(c.parts[j].entries[i].node, c.parts[j].entries[i].mode);
    c.hover.renderCover();
    c.hover.renderSparkle();
}

void installHooks(ObjectHooks& hooks) {
    hooks.load = load;
    // A change of player builds nothing, so the parts and text are read again without fireworks;
    // the main node and cover stay as loaded.
    hooks.resetForProfile = [] { setLevel(false); };
    hooks.input = handleInput;
    hooks.frame = frame;
    hooks.render = render;
    hooks.clearHover = [] { g_castle->hover.clear(); };
}

}  // namespace M_CASTLE

}  // namespace city
