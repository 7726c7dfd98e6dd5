/*
 * Runs the castle screen from one shared state, g_state, which open resets on each visit. open
 * loads the scenery and the parts named in the player profile, then puts up the window that the
 * city's castle state calls for. Once an upgrade is chosen, castleBuildStep reads it from the
 * profile, swaps the parts and starts a timer. frame carries the build through its two pauses
 * while update refuses input and Back is dimmed. closeNow returns control to the city and reports
 * whether anything was built.
 */
#include "city_windows/a26_castle.h"

#include <algorithm>
#include <boost/format.hpp>

#include "city/building_slots.h"
#include "city/castle.h"
#include "city/city_economy.h"
#include "city/city_scene.h"
#include "city/depth_draw_list.h"
#include "city_windows/a27_castle_upgrade.h"
#include "city_windows/a34_people.h"
#include "city_windows/a3_map.h"
#include "city_windows/city_window_hooks.h"
#include "shell/game_config.h"
#include "shell/gameplay_log.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "shell/timers.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "shell/window_texts.h"
#include "z_core.h"
#include "z_cursor.h"
#include "z_gui_button.h"
#include "z_log.h"
#include "z_random.h"
#include "z_readers.h"
#include "z_scene.h"
#include "z_sound.h"
#include "z_texture.h"

namespace city_windows {

namespace {

const shell::WindowId kId = shell::WindowId::A26_CASTLE;
const int kGroup = 26;
const char* const kTable = "a26_castle";
const char* const kTrees1 = "trees_1";
const char* const kTrees2 = "trees_2";

shell::ModuleState<CastleState> g_state;

// Tree parts are told by name alone; they get their own appear effect, end pause and first build
// sound.
bool isTreePart(const std::string& part) { return part == kTrees1 || part == kTrees2; }

zest::Lua::StackValue config(const char* key) { return shell::configValue(kTable, key); }

// The n-th value (from 1) of a list in the castle's table.
int configListValue(const char* key, int n) { return shell::field(config(key), n).toInt(); }

void createNodes() {
    CastleState& s = *g_state;
    s.sky = shell::createSceneNode("a26_back_sky");
    s.back = shell::createSceneNode("a26_back");
    s.mountain = shell::createSceneNode("a26_back_mountain");
    s.buttonBack = shell::createSceneNode("a26_button_back");
    s.dust = shell::createSceneNode("a26_dust");
    // Levels are visited without looking at castle_upgrade: an empty castle_name simply loads no
    // nodes.
    for (int level = 0; level < castleLevelCount(); ++level)
        A26_CASTLE::loadCastlePart(level, false);
}

bool bindButtons() {
    CastleState& s = *g_state;
    s.menu = shell::createDialogMenu("a26_castle");
    const zest::Gui::ButtonPtr ok = shell::getMenuItem<zest::Gui::Button>(s.menu, "a26_ok");
    if (!ok) {
        ZLOGF(zest::kLogError, boost::format("castle: no button [a26_ok] in menu [a26_castle]"));
        return false;
    }
    ok->setClickCallback([](zest::Gui::Button*) { A26_CASTLE::onOk(); });
    s.ok = ok;
    // Read before anything dims the button, since showBackLive puts this colour back when a build
    // ends.
    s.okLive = ok->getColor();
    const zest::Lua::StackValue inactive = config("color_button_back_noactive");
    if (inactive.isTable()) {
        s.okInactive = zest::readConfigColor(inactive);
    } else {
        // Dimmed all the same: a Back that looks live must answer.
        ZLOGF(zest::kLogError,
              boost::format("castle: [%1%.color_button_back_noactive] not found") % kTable);
        s.okInactive = zest::Color(0.6f, 0.6f, 0.65f, 1);
    }
    return true;
}

// Back looks inactive exactly while the castle answers nothing of it: from
// the build's start to its end. It is not asked meanwhile, so the pointer
// over it lights nothing and a click on it sounds nothing.
void showBackLive(bool live) {
    CastleState& s = *g_state;
    if (s.ok) s.ok->setColor(live ? s.okLive : s.okInactive);
}

// A scenery table of the castle's; a missing one is logged and its layer or
// spawner stays empty.
template <class Layer>
void loadLayer(Layer& layer, const std::string& key) {
    const zest::Lua::StackValue table = config(key.c_str());
    if (table.isTable())
        layer.load(table);
    else
        ZLOGF(zest::kLogError, boost::format("castle: [%1%.%2%] not found") % kTable % key);
}

void loadScenery() {
    CastleState& s = *g_state;
    loadLayer(s.cloudsUp, "effect_cloud_up");
    loadLayer(s.cloudsNormal, "effect_cloud_normal");
    // One index runs through both loops, so tree 1 fills 0 to 3 and tree 2 fills 4 to 9:
    // effect_surf_tree2_flower_1 lands at index 4. render relies on this split.
    int i = 0;
    for (int k = 1; k <= kTree1Flowers; ++k, ++i)
        loadLayer(s.flowers[i], (boost::format("effect_surf_tree1_flower_%1%") % k).str());
    for (int k = 1; k <= kTree2Flowers; ++k, ++i)
        loadLayer(s.flowers[i], (boost::format("effect_surf_tree2_flower_%1%") % k).str());
}

void loadAmbientSounds() {
    CastleState& s = *g_state;
    s.ambient.clear();
    // At most 20 sounds are taken, and a count of 0 or less leaves the list empty. Names and times
    // are matched by index, each time being a pair of shortest and longest wait in milliseconds.
    const int count = std::min(config("num_ambient_sounds").toInt(), kCastleAmbientSounds);
    const zest::Lua::StackValue names = config("ambient_sound_name");
    const zest::Lua::StackValue times = config("ambient_sound_time");
    for (int i = 1; i <= count; ++i) {
        CastleAmbientSound a;
        a.name = shell::field(names, i).toString();
        a.min = shell::field(shell::field(times, i), 1).toInt();
        a.max = shell::field(shell::field(times, i), 2).toInt();
        a.next = zest::randomInRange(a.min, a.max);
        s.ambient.push_back(a);
    }
}

// The upgrade just chosen: its level and part.
int builtLevel() { return shell::playerProfile().castle_upgrade - 1; }
std::string builtPart() {
    // With castle_upgrade at 3 this is level 2, so the part is castle_name[2]. At 0 the level is
    // -1, and the range check gives an empty name instead of reading outside the array.
    const int level = builtLevel();
    return level >= 0 && level < shell::kCastleNames ? shell::playerProfile().castle_name[level]
                                                     : std::string();
}

// Moves the build on one stage each time the timer runs out: first the end effect and the second
// pause, then the finish, which lets input in again. The part is looked up afresh from the
// profile, so castle_upgrade must stay unchanged during a build.
void stepBuild() {
    CastleState& s = *g_state;
    if (!s.buildTimer.running || !s.buildTimer.update()) return;
    if (s.buildStage == BuildAnimation) {
        s.buildStage = BuildEndAnimation;
        const std::string part = builtPart();
        const zest::Lua::StackValue table = castlePartTable(part);
        // The end effect's name is derived from the first one: a node_build of "x" plays "x_end"
        // here.
        s.effects.play(shell::field(table, "node_build").toString() + "_end", "");
        s.buildTimer.start(isTreePart(part) ? configListValue("build_trees_pause", 2)
                                            : configListValue("build_pause", 2));
        zest::playSound("castle_build_2", zest::kDefaultFade);
    } else if (s.buildStage == BuildEndAnimation) {
        s.buildStage = BuildFinished;
        s.building = false;
        // Drawn live in this frame: the next frame's press is answered.
        showBackLive(true);
    }
}

void stepAmbientSounds() {
    for (CastleAmbientSound& a : g_state->ambient) {
        a.elapsed += zest::getFrameDeltaMs();
        // With a wait of 500 and frames of 16 ms the sound plays at 512; the 12 ms over are
        // dropped when elapsed returns to 0.
        if (a.elapsed > a.next) {
            zest::playSound(a.name, zest::kDefaultFade);
            a.elapsed = 0;
            a.next = zest::randomInRange(a.min, a.max);
        }
    }
}

}  // namespace

// Bounds the loops over the levels array: a max_upgrades of 60 gives 50, and -1 gives 0, so that
// no level is loaded, drawn or built.
int castleLevelCount() {
    return std::clamp(shell::gameConfig().castleMaxUpgrades, 0, kCastleLevels);
}

zest::Lua::StackValue castlePartTable(const std::string& part) {
    const zest::Lua::StackValue table = shell::field(shell::configTable("m_castle"), part.c_str());
    if (!table.isTable())
        ZLOGF(zest::kLogError, boost::format("castle: part [m_castle.%1%] not found") % part);
    return table;
}

CastleEntrance& CastleOrigin() { return g_state->origin; }
bool& upgradeWindowOpened() { return g_state->upgradeWindowOpened; }

bool A26_CASTLE::busy() { return shell::isCovered(kId); }
const CastleState& A26_CASTLE::state() { return *g_state; }

bool A26_CASTLE::open(CastleOpening opening) {
    // The scene switch sets the origin after this returns; a return from
    // the treasures hall keeps it.
    const CastleEntrance origin = g_state->origin;
    // Effects left from an earlier visit are cleared before the state that holds them is replaced.
    // Only origin is carried across the reset.
    g_state->effects.clear();
    shell::assignFresh(*g_state);
    CastleState& s = *g_state;
    s.origin = origin;
    shell::registerWindowHandlers(kId, update, frame, render);
    shell::openWindow(kId);
    if (shell::gameConfig().castleMaxUpgrades > kCastleLevels)
        ZLOGF(zest::kLogWarning,
              boost::format("castle: max_upgrades %1% is more than %2% levels; the rest are left "
                            "out") %
                  shell::gameConfig().castleMaxUpgrades % kCastleLevels);
    createNodes();
    const bool bound = bindButtons();
    zest::setCursor("cursor_menu");
    // Uncovered before the switch below, because a window opened there covers the castle again.
    // Done afterwards, this would let the castle take input underneath that window.
    shell::setCovered(kId, false);
    city::M_MAP::disableInput();
    s.building = false;
    s.effects.reset(shell::LayerCastleEffects);
    s.upgradeBuilt = false;
    loadScenery();
    s.upgradeWindowOpened = false;
    switch (city::cityEconomy().castleState) {
        case city::CastleComplete:
            openCastleComplete();
            break;
        case city::CastleUpgradable:
            // With NoUpgrade the castle opens with nothing over it. The flag also stays false when
            // the choice window finds no valid offer and does not open.
            if (opening == CastleOpening::AllowUpgrade)
                s.upgradeWindowOpened = A27_CASTLE_UPGRADE::open();
            break;
        default:
            A34_PEOPLE::open();
            break;
    }
    loadAmbientSounds();
    return bound;
}

void A26_CASTLE::loadCastlePart(int level, bool animate) {
    if (level < 0 || level >= kCastleLevels) return;
    CastleLevel& l = g_state->levels[level];
    // The old contents go first, so an empty name or a part without a table leaves the level blank
    // rather than showing its former nodes.
    l.nodes.clear();
    l.removals.clear();
    const std::string part = shell::playerProfile().castle_name[level];
    if (part.empty()) return;
    const zest::Lua::StackValue table = castlePartTable(part);
    if (!table.isTable()) return;
    const zest::Lua::StackValue nodes = shell::field(table, "nodes_big");
    const int count = nodes.isTable() ? nodes.length() : 0;
    if (count > kCastlePartNodes)
        ZLOGF(zest::kLogWarning, boost::format("castle: part [%1%] has %2% nodes; only %3% are "
                                               "shown") %
                                     part % count % kCastlePartNodes);
    // Each entry holds a node name and then its depth. With 23 entries the loop stops at 20 and
    // the last three are left out.
    for (int i = 1; i <= std::min(count, kCastlePartNodes); ++i) {
        const zest::Lua::StackValue entry = shell::field(nodes, i);
        CastlePartNode n;
        n.node = shell::createSceneNode(shell::field(entry, 1).toString());
        n.depth = shell::field(entry, 2).toInt();
        if (animate)
            n.node->setFx(isTreePart(part) ? "a26_new_part_trees_appear" : "a26_new_part_appear");
        l.nodes.push_back(n);
    }
    const zest::Lua::StackValue removals = shell::field(table, "need_delete");
    const int removalCount = removals.isTable() ? removals.length() : 0;
    if (removalCount > kCastleRemovals)
        ZLOGF(zest::kLogWarning, boost::format("castle: part [%1%] replaces %2% parts; only the "
                                               "first %3% are removed") %
                                     part % removalCount % kCastleRemovals);
    // The names are only collected here; castleBuildStep is what takes those parts away.
    for (int i = 1; i <= std::min(removalCount, kCastleRemovals); ++i)
        l.removals.push_back(shell::field(removals, i).toString());
}

bool A26_CASTLE::hasCastlePart(const std::string& name) {
    const shell::PlayerProfile& p = shell::playerProfile();
    // A replaced part has had its name cleared, so it no longer matches even though castle_upgrade
    // never went down for it. The limit keeps the index inside castle_name.
    const int built = std::min(p.castle_upgrade, shell::kCastleNames);
    for (int level = 0; level < built; ++level)
        if (p.castle_name[level] == name) return true;
    return false;
}

void castleBuildStep() {
    CastleState& s = *g_state;
    shell::PlayerProfile& p = shell::playerProfile();
    const int level = builtLevel();
    // A level out of range returns before anything changes, so no build starts and Back stays
    // live.
    if (level < 0 || level >= castleLevelCount()) return;
    // Kept as a copy, since profile names are cleared below while the effect, the sound and the
    // log still need this one.
    const std::string part = p.castle_name[level];
    // Must come before the loop: this call fills the removals list that the loop reads.
    A26_CASTLE::loadCastlePart(level, true);
    // A replaced part loses its profile name and its nodes together, so it is neither drawn now
    // nor loaded on the next visit. If level 2 replaces the part of level 0, castle_name[0] and
    // levels[0].nodes are emptied while castle_upgrade stays at 3.
    for (const std::string& name : s.levels[level].removals)
        for (int j = 0; j < castleLevelCount(); ++j)
            if (p.castle_name[j] == name) {
                p.castle_name[j].clear();
                s.levels[j].nodes.clear();
            }
    city::M_MAP::recomputeEconomy();
    checkTrophy(shell::TrophyId::CastleCompleted, shell::TrophyContext::Castle);
    s.effects.play(shell::field(castlePartTable(part), "node_build").toString(), "");
    // The first of the two pauses, the same for trees and buildings; stepBuild picks the second by
    // kind of part.
    s.buildTimer.start(configListValue("build_pause", 1));
    zest::playSound(isTreePart(part) ? "castle_build_1_trees" : "castle_build_1",
                    zest::kDefaultFade);
    s.buildStage = BuildAnimation;
    s.building = true;
    showBackLive(false);
    s.upgradeBuilt = true;
    shell::writeGameplayLog(
        (boost::format("++++++++++ CASTLE. upgrade: %1%, part: %2% ++++++++++") % level % part)
            .str());
}

bool A26_CASTLE::frame() {
    if (!g_state->building) updateTrophies(shell::TrophyContext::Castle);
    // Stepped here and not in update, which returns early while building is set and so could never
    // bring the build to its end.
    stepBuild();
    stepAmbientSounds();
    return true;
}

bool A26_CASTLE::update() {
    CastleState& s = *g_state;
    if (busy() || s.building) return true;
    if (hasQueuedTrophyFor(shell::TrophyContext::Castle)) {
        // The castle's award waits its delay with Ok in view: a click or
        // Escape brings it on at once instead of being lost.
        if (shell::playerHurries()) hurryTrophy(shell::TrophyContext::Castle);
        return true;
    }
    // Escape is looked at first and the menu is then not asked, so one frame cannot request the
    // way back twice.
    if (shell::keyEscape.isReleased())
        onOk();
    else if (s.menu)
        s.menu->processInput();
    return true;
}

void A26_CASTLE::onOk() {
    // Back and Escape both end here, so this one test stops a further request while a transition
    // is running.
    if (shell::isTransitionRunning()) return;
    shell::requestWayBack(kId);
}

bool A26_CASTLE::render() {
    CastleState& s = *g_state;
    zest::drawNode(s.sky);
    s.cloudsUp.render();
    s.cloudsNormal.render();
    zest::drawNode(s.back);
    // The parts go through the shared depth list, so their depth settings place them rather than
    // the order of the upgrades. The flush has to come before the flowers, which are drawn on top
    // of the trees.
    for (int level = 0; level < castleLevelCount(); ++level)
        for (const CastlePartNode& n : s.levels[level].nodes) city::addByDepthMode(n.node, n.depth);
    city::depthDrawList().flush();
    if (hasCastlePart(kTrees1))
        for (int i = 0; i < kTree1Flowers; ++i) s.flowers[i].render();
    if (hasCastlePart(kTrees2))
        for (int i = kTree1Flowers; i < kTree1Flowers + kTree2Flowers; ++i) s.flowers[i].render();
    zest::drawNode(s.dust);
    s.effects.render();
    zest::drawNode(s.mountain);
    zest::drawNode(s.buttonBack);
    if (s.menu) zest::drawNode(s.menu);
    return true;
}

void A26_CASTLE::closeNow() {
    CastleState& s = *g_state;
    zest::freeTextureGroup(kGroup);
    zest::clearScene();
    zest::clearCursors();
    zest::setCursor("cursor_menu");
    city::M_MAP::enableInput();
    s.effects.clear();
    if (s.origin == CastleEntrance::CityMap) A3_MAP::refreshButtonLights();
    // The flag speaks for this visit alone, because open sets it to false each time.
    city::M_CASTLE::setLevel(s.upgradeBuilt);
    shell::closeWindow(kId);
}

}  // namespace city_windows
