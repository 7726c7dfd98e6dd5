/*
 * Keeps one slot per building, indexed by its number, and joins the configuration, the player
 * profile and the scene nodes in it. Loading reads all slots and then hides the first levels
 * replaced by an upgrade; the profile sync repeats those two passes. Afterwards the input, frame
 * and render passes go over the slots, and render hands nodes to the shared depth list instead of
 * drawing them. Most steps skip a slot that is not built, so isBuilt has to be set before them.
 */
#include "city/building_slots.h"

#include <boost/format.hpp>

#include "city/city_economy.h"
#include "city/city_hooks.h"
#include "city/depth_draw_list.h"
#include "city/houses.h"
#include "city/m_man_info.h"
#include "shell/effect_pool.h"
#include "shell/game_config.h"
#include "shell/gameplay_log.h"
#include "shell/hover_texts.h"
#include "shell/intersect_areas.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/node_fx.h"
#include "shell/player_profile.h"
#include "shell/saturating.h"
#include "shell/scene_nodes.h"
#include "z_log.h"
#include "z_sound.h"

namespace city {

namespace {

using zest::Lua::StackValue;

const char* const kAreaGroup = "map";
const char* const kEmptySignNode = "m_empty_build";
const char* const kBuildFx = "m_build_app";
const char* const kCoverFx = "m_mousecover_cover";
const char* const kUncoverFx = "m_mousecover_uncover";
const char* const kBuildSound = "city_build_app";

StackValue buildingTable(const std::string& name) {
    return shell::gameConfigLua().global("m_common")[name];
}

void readPoint(const StackValue& value, float& x, float& y) {
    // Indexing throws for a value that is not a table, as a position must be.
    x = static_cast<float>(value[1].toNumber());
    y = static_cast<float>(value[2].toNumber());
}

// Replaces the list with the {name, mode} items of a Lua array, dropping the nodes of an earlier
// load. A value that is not a table leaves the list empty. Items beyond the N places are logged
// one by one and skipped.
template <int N>
void loadList(DepthNodeList<N>& list, const StackValue& lua, const std::string& building,
              const char* key) {
    list = DepthNodeList<N>();
    if (!lua.isTable()) return;
    const int length = lua.length();
    for (int i = 1; i <= length; ++i) {
        StackValue item = lua[i];
        StackValue nodeName = item[1];
        const std::string name = nodeName.isString() ? nodeName.toString() : "";
        if (list.count == N) {
            ZLOGF(zest::kLogError,
                  boost::format("building [%1%]: %2% holds more than %3% nodes, [%4%] left out") %
                      building % key % N % name);
            continue;
        }
        auto& entry = list.entries[list.count++];
        entry.name = name;
        entry.mode = item[2].toInt();
        entry.node = shell::createSceneNode(name);
    }
}

template <int N>
void addList(const DepthNodeList<N>& list) {
    for (int i = 0; i < list.count; ++i) addByDepthMode(list.entries[i].node, list.entries[i].mode);
}

template <int N>
void showList(const DepthNodeList<N>& list, bool visible) {
    for (int i = 0; i < list.count; ++i)
        if (list.entries[i].node) list.entries[i].node->setVisible(visible);
}

template <int N>
void setListFx(const DepthNodeList<N>& list, const char* fx) {
    for (int i = 0; i < list.count; ++i)
        if (list.entries[i].node) list.entries[i].node->setFx(fx);
}

// The lower level's slot of a second level, or null.
const BuildingSlot* lowerSlot(const std::string& name) {
    // The "empty" test must come before the name lookup: an unknown name gives number 0 there,
    // which would make "mill_1" the lower level of a building that has none.
    const std::string lower = lowerBuildingLevel(name);
    if (lower == "empty") return nullptr;
    return &buildingSlot(buildingIndexFromName(lower));
}

}  // namespace

// Modes from 1000 up carry a row: 1250 adds the node at row 250. A mode outside the listed cases,
// such as 3 or -1, adds nothing.
void addByDepthMode(const zest::NodePtr& node, DepthMode mode) {
    DepthDrawList& list = depthDrawList();
    if (mode == 0)
        list.addBack(node);
    else if (mode == 1)
        list.addAtNodeY(node);
    else if (mode == 2)
        list.addFront(node);
    else if (mode >= 1000)
        list.addAtRow(node, mode - 1000);
}

BuildingScene& buildingScene() {
    static shell::ModuleState<BuildingScene> scene;
    return *scene;
}

// "port_2" gives "port_1". First levels and single buildings give "empty", which callers must test
// for before using the result as a name.
std::string lowerBuildingLevel(const std::string& name) {
    static const char* const kKinds[] = {"mill",    "barn",    "port",     "garden",
                                         "wall",    "academy", "forge",    "stable",
                                         "theatre", "stadium", "aqueduct", "area"};
    for (const char* kind : kKinds)
        if (name == std::string(kind) + "_2") return std::string(kind) + "_1";
    return "empty";
}

std::array<BuildingSlot, kBuildingCount>& buildingSlots() {
    static shell::ModuleState<std::array<BuildingSlot, kBuildingCount>> slots;
    return *slots;
}

// A first level hidden by its upgrade has isBuilt false, so the pair contributes one label at
// most.
std::vector<zest::DrawnBounds> standingBuildingLabels() {
    std::vector<zest::DrawnBounds> labels;
    for (const BuildingSlot& s : buildingSlots())
        if (s.isBuilt && s.label.any) labels.push_back(s.label);
    return labels;
}

// The number is not checked here; it must lie in 0..27.
BuildingSlot& buildingSlot(BuildingId id) { return buildingSlots()[id]; }

// Fills the slot from the configuration and the profile. The name and number come first, because
// the price and the profile flags are looked up by them.
void BuildingSlot::load(const std::string& buildingName) {
    const shell::PlayerProfile& p = shell::playerProfile();
    name = buildingName;
    buildingId = buildingIndexFromName(name);
    const StackValue common = shell::gameConfigLua().global("m_common");
    if (!common.isTable() || !common[name].isTable()) {
        // A building the configuration does not describe stays an empty,
        // unbuilt slot rather than ending the start-up.
        ZLOGF(
            zest::kLogError,
            boost::format("building [%1%] has no table m_common.%1%; its slot stays empty") % name);
        *this = BuildingSlot();
        // The reset above also cleared the name and number, which the profile sync and the price
        // lookup still use for an empty slot.
        name = buildingName;
        buildingId = buildingIndexFromName(name);
        return;
    }
    StackValue table = common[name];
    loadList(nodes, table["nodes"], name, "nodes");
    loadList(nodesWork, table["nodes_work"], name, "nodes_work");
    loadList(nodesFree, table["nodes_free"], name, "nodes_free");
    appNodeName = table["app_node"].toString();
    readPoint(table["pos_center"], centerX, centerY);
    // Without a label table the bounds stay empty, and the any test in standingBuildingLabels
    // leaves the building out.
    label = zest::DrawnBounds();
    if (const StackValue box = table["label"]; box.isTable()) {
        label.add(static_cast<float>(box[1].toNumber()), static_cast<float>(box[2].toNumber()));
        label.add(static_cast<float>(box[3].toNumber()), static_cast<float>(box[4].toNumber()));
    }
    workers = table["workers"].toInt();
    resFood = table["res_food"].toInt();
    resDefence = table["res_defence"].toInt();
    resJoy = table["res_joy"].toInt();
    price = buildingPrice();
    phoenixCost = table["needres"]["phoenix"].toInt();
    readPoint(table["empty_sign_pos"], emptySignX, emptySignY);
    emptySign = shell::createSceneNode(kEmptySignNode);
    if (emptySign) emptySign->setPosition(emptySignX, emptySignY, true);
    isWorking = p.is_map_build_work[buildingId];
    coverNode = shell::createSceneNode("m_" + name + "_mousecover");
    coverShown = coverHiding = false;
    delayedCalls.clear();
    isBuilt = p.is_map_build[buildingId];
    if (isBuilt) addCoverText();
    // Does nothing for an unbuilt slot, so isBuilt is set first. The economy is not recomputed
    // here, as the slots after this one may still be waiting for their load.
    setWorking(isWorking, false);
}

// Takes over the changeable state and the price while keeping the nodes already created. It sets a
// first level standing again even if its upgrade is built, so a pass of hideLowerLevel has to
// follow.
void BuildingSlot::syncFromProfile() {
    const shell::PlayerProfile& p = shell::playerProfile();
    isBuilt = p.is_map_build[buildingId];
    if (isBuilt) addCoverText();
    isWorking = p.is_map_build_work[buildingId];
    setWorking(isWorking, false);
    price = buildingPrice();
}

// A positive price in the profile replaces the configured one; zero or less falls back to
// needres.gold. With 0 in the profile and 300 in the configuration the price is 300.
int BuildingSlot::buildingPrice() const {
    const int set = shell::playerProfile().build_need_res_gold[buildingId];
    if (set > 0) return set;
    return buildingTable(name)["needres"]["gold"].toInt();
}

// Switches between the two node lists and writes the flag back to the profile, so slot and profile
// agree. An unbuilt slot leaves both untouched.
void BuildingSlot::setWorking(bool working, bool recompute) {
    if (!isBuilt) return;
    isWorking = working;
    showList(nodesWork, working);
    showList(nodesFree, !working);
    shell::playerProfile().is_map_build_work[buildingId] = working;
    if (recompute) M_MAP::recomputeEconomy();
}

// Clears the lower slot's isBuilt but not its flag in the profile. That flag lets build refuse the
// replaced level, and its resource values stay for the totals of the upgrade.
void BuildingSlot::hideLowerLevel() {
    if (!isBuilt) return;
    const std::string lower = lowerBuildingLevel(name);
    if (lower != "empty") {
        BuildingSlot& first = buildingSlot(buildingIndexFromName(lower));
        if (first.isBuilt) {
            first.isBuilt = false;
            if (buildingScene().hoverTexts) buildingScene().hoverTexts->remove(first.name);
        }
    }
    if (name == "port_1" || name == "port_2") M_HOUSES::hideHouse(kPortHouse);
}

// Pays for and raises the building. Both refusals come before the first change, so false means
// that slot and profile are as they were.
bool BuildingSlot::build() {
    shell::PlayerProfile& p = shell::playerProfile();
    // The profile is asked too, because a first level hidden by its upgrade has isBuilt false
    // though it was bought.
    if (isBuilt || p.is_map_build[buildingId]) {
        ZLOGF(zest::kLogError, boost::format("building [%1%] is already built") % name);
        return false;
    }
    // Both costs must be covered in full; having exactly the price is enough. With 300 gold and a
    // price of 300 the building is raised and no gold is left.
    if (p.gold < price || p.phoenix < phoenixCost) {
        ZLOGF(zest::kLogError,
              boost::format("building [%1%] costs %2% gold and %3% phoenixes, the player has %4% "
                            "and %5%: not built") %
                  name % price % phoenixCost % p.gold % p.phoenix);
        return false;
    }
    // Set before hideLowerLevel and setWorking, which both return at once for an unbuilt slot.
    isBuilt = true;
    p.is_map_build[buildingId] = true;
    p.is_map_build_work[buildingId] = true;
    // The price is widened before its sign is changed, so the negation cannot overflow an int.
    shell::addSaturating(p.gold, -static_cast<long long>(price));
    shell::addSaturating(p.phoenix, -static_cast<long long>(phoenixCost));
    p.is_build_open[buildingId] = false;
    p.is_build_msg[buildingId] = false;
    setListFx(nodes, kBuildFx);
    setListFx(nodesWork, kBuildFx);
    setListFx(nodesFree, kBuildFx);
    if (buildingScene().sceneEffects)
        buildingScene().sceneEffects->addAt(appNodeName, centerX, centerY);
    hideLowerLevel();
    isWorking = true;
    // The economy is recomputed here, once the profile is updated and the replaced level is
    // hidden.
    setWorking(true, true);
    addCoverText();
    if (buildingScene().refreshPeople) buildingScene().refreshPeople();
    zest::playSound(kBuildSound, zest::kDefaultFade);
    const std::string sound = (boost::format("a_build_%1%") % name).str();
    // The sound name is captured by value, because the local string is gone when the delayed call
    // runs. The call waits in this slot until frame advances it.
    delayedCalls.add([sound] { zest::playSound(sound, zest::kDefaultFade); }, kBuildSoundDelayMs);
    return true;
}

void BuildingSlot::addCoverText() {
    if (buildingScene().hoverTexts) buildingScene().hoverTexts->add(name);
}

// The flag is shared by the whole pass: the first built slot under the mouse claims it, and later
// slots then count as not hovered even if their areas overlap.
void BuildingSlot::handleInput(bool& mouseTaken) {
    if (!isBuilt) return;
    // The click that has just opened a person's window is not also a click
    // on the building behind that person.
    if (M_MAN_INFO::isAppearing()) return;
    const bool inside =
        shell::isMouseInArea(kAreaGroup, name, shell::kNoAreaPosition, shell::kNoAreaPosition);
    if (inside && !mouseTaken) {
        mouseTaken = true;
        // Starts the effect on entering the area, not again on later frames with the mouse still
        // inside. It also ends a fade-out in progress.
        if (!coverShown) {
            coverShown = true;
            coverHiding = false;
            if (coverNode) coverNode->setFx(kCoverFx);
        }
        if (shell::keyClick.isReleased()) {
            openBuildingInfo(buildingId);
            shell::writeGameplayLog(
                (boost::format("+++ CLICK BUILD: name = %1% +++") % name).str());
        }
    } else if (coverShown) {
        // Leaving, or losing the mouse to an earlier claimant, starts the fade-out. coverHiding
        // keeps the cover drawn until frame finds the effect finished.
        coverShown = false;
        coverHiding = true;
        if (coverNode) coverNode->setFx(kUncoverFx);
    }
}

void BuildingSlot::frame() {
    if (!isBuilt) return;
    delayedCalls.update(-1.0f);
    if (coverHiding && shell::isNodeFxFinished(coverNode)) coverHiding = false;
}

// Drops the cover at once, without the fade-out effect.
void BuildingSlot::clearHover() { coverShown = coverHiding = false; }

// Queues the building's nodes by their depth modes. The cover and the sign of an idle building go
// to the front list, the cover first. Both the working and the free nodes are queued, since
// setWorking has already hidden one of the two lists.
void BuildingSlot::render() {
    if (!isBuilt) return;
    addList(nodes);
    addList(nodesWork);
    addList(nodesFree);
    if ((coverShown || coverHiding) && coverNode) depthDrawList().addFront(coverNode);
    if (!isWorking && emptySign) depthDrawList().addFront(emptySign);
}

// An upgrade counts on top of its first level: 5 food for "mill_1" and 8 for "mill_2" give 13 for
// "mill_2". The hidden first level still holds its value, so isBuilt is not asked.
int BuildingSlot::totalFood() const {
    const BuildingSlot* lower = lowerSlot(name);
    return resFood + (lower ? lower->resFood : 0);
}

int BuildingSlot::totalDefence() const {
    const BuildingSlot* lower = lowerSlot(name);
    return resDefence + (lower ? lower->resDefence : 0);
}

int BuildingSlot::totalJoy() const {
    const BuildingSlot* lower = lowerSlot(name);
    return resJoy + (lower ? lower->resJoy : 0);
}

// Workers add up in the same way; for a first level or a single building the total is its own
// number.
int BuildingSlot::totalWorkers() const {
    const BuildingSlot* lower = lowerSlot(name);
    return workers + (lower ? lower->workers : 0);
}

// Hiding is a second pass because load sets isBuilt from the profile, where a replaced first level
// is still marked as built.
void loadBuildingSlots() {
    for (int id = 0; id < kBuildingCount; ++id) buildingSlot(id).load(buildingNameFromIndex(id));
    for (BuildingSlot& s : buildingSlots()) s.hideLowerLevel();
}

void syncBuildingSlotsFromProfile() {
    for (BuildingSlot& s : buildingSlots()) s.syncFromProfile();
    for (BuildingSlot& s : buildingSlots()) s.hideLowerLevel();
}

// Slots are asked in number order, so a lower number wins where areas overlap. A flag that is
// already true on entry keeps all buildings from being hovered or clicked.
void handleBuildingInput(bool& mouseTaken) {
    for (BuildingSlot& s : buildingSlots()) s.handleInput(mouseTaken);
}

void frameBuildingSlots() {
    for (BuildingSlot& s : buildingSlots()) s.frame();
}

void clearBuildingHovers() {
    for (BuildingSlot& s : buildingSlots()) s.clearHover();
}

void renderBuildingSlots() {
    for (BuildingSlot& s : buildingSlots()) s.render();
}

}  // namespace city
