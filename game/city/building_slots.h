// The 28 building slots of the city map, one per `BuildingId`: slot k always
// holds building k. A slot loads its building's nodes and values from
// `m_common.<name>`, draws the building while it stands, knows its price,
// phoenix cost, workers and production, builds it when the player buys it,
// shows a hover cover, opens the building's info window on a click and keeps
// the profile's per-building arrays up to date.
//
// A kind's second level replaces its first level on the map and adds to its
// values: once "mill_2" stands, "mill_1" is hidden (its profile entry still
// says built) and the totals of "mill_2" include the values of "mill_1".
//
// The city scene drives the slots through the functions at the end of this
// header and hands them its hover texts, its effect pool and its people.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "city/building_catalogue.h"
#include "z_delayed.h"
#include "z_draw_bounds.h"
#include "z_lua.h"
#include "z_node.h"

namespace shell {
class CoverTextManager;
class SmallEffectPool;
}  // namespace shell

namespace city {

// How a node enters the depth draw list: 0 the back row, 1 the row of the
// node's own y, 2 the front row, 1000 or more the row (value - 1000). Any
// other value (negative, 3..999) leaves the node out: it is never drawn.
using DepthMode = int;
void addByDepthMode(const zest::NodePtr& node, DepthMode mode);

// Nodes with their depth modes, read from a Lua list of {node name, depth
// mode}. A list longer than the capacity keeps its first entries and logs
// the others.
template <int Capacity>
struct DepthNodeList {
    static constexpr int kCapacity = Capacity;
    struct Entry {
        std::string name;
        zest::NodePtr node;
        DepthMode mode = 0;
    };
    int count = 0;
    std::array<Entry, Capacity> entries;
};

// The scene parts the slots work with; empty parts are skipped.
struct BuildingScene {
    shell::CoverTextManager* hoverTexts = nullptr;   // the map's hover texts
    shell::SmallEffectPool* sceneEffects = nullptr;  // where appearance nodes play
    std::function<void()> refreshPeople;             // after a purchase
};
BuildingScene& buildingScene();

// The first level of a kind's second level ("mill_2" gives "mill_1"); "empty"
// for every other name.
std::string lowerBuildingLevel(const std::string& name);

struct BuildingSlot {
    static constexpr int kNodes = 60;
    static constexpr int kWorkNodes = 30;
    static constexpr int kFreeNodes = 30;
    static constexpr int kBuildSoundDelayMs = 2500;

    // On the map. A first level replaced by its second level has it false
    // while the profile still records it as built.
    bool isBuilt = false;
    std::string name;  // also its hit area in "map" and its hover-text entry
    BuildingId buildingId = 0;
    DepthNodeList<kNodes> nodes;
    DepthNodeList<kWorkNodes> nodesWork;  // shown while it works
    DepthNodeList<kFreeNodes> nodesFree;  // shown while it does not
    std::string appNodeName;              // played where the building comes up
    float centerX = 0, centerY = 0;       // that place, also the building's position
    // Where its picture bears its name (`label`, { x0, y0, x1, y1 } on the
    // map); none when the content gives none. The captions keep clear of it.
    zest::DrawnBounds label;
    int workers = 0;
    int resFood = 0;
    int resDefence = 0;
    int resJoy = 0;
    int price = 0;
    int phoenixCost = 0;
    bool isWorking = false;
    zest::NodePtr emptySign;  // over a built building that does not work
    float emptySignX = 0, emptySignY = 0;
    bool coverShown = false;
    bool coverHiding = false;
    zest::NodePtr coverNode;
    zest::DelayedCalls delayedCalls;

    // Fills the slot from `m_common.<name>` and the profile. The table, its
    // `needres`, `pos_center`, `empty_sign_pos` and every list entry must be
    // tables (Lua::Error otherwise).
    void load(const std::string& buildingName);
    // Built and working flags and price from the profile; nodes and values
    // stay as loaded.
    void syncFromProfile();
    // The profile's `build_need_res_gold` entry when above 0, else the base
    // price `needres.gold`.
    int buildingPrice() const;
    // Only on a built slot: shows the work or the free nodes, writes the
    // profile and, with `recompute`, recomputes the economy.
    void setWorking(bool working, bool recompute);
    // On a built second level: hides the built first level and drops its
    // hover text. A port hides house 10.
    void hideLowerLevel();
    // The purchase. Refused (false, nothing changed, an Error logged) for a
    // building already built or one that the profile's gold or phoenixes
    // cannot cover.
    bool build();
    void addCoverText();
    // The update, time and render steps of the scene.
    void handleInput(bool& mouseTaken);
    void frame();
    void render();
    // The lit cover goes at once (the city's input went off or is held).
    void clearHover();

    // Own value plus that of the lower level, built or not.
    int totalFood() const;
    int totalDefence() const;
    int totalJoy() const;
    int totalWorkers() const;
};

// The 28 slots, indexed by `BuildingId`.
std::array<BuildingSlot, kBuildingCount>& buildingSlots();
// The name labels of the buildings that stand on the map.
std::vector<zest::DrawnBounds> standingBuildingLabels();
BuildingSlot& buildingSlot(BuildingId id);

// What the scene calls. Loading: slots 0..27 in order, then each hides its
// lower level.
void loadBuildingSlots();
// After a change of player: every slot syncs, then each hides its lower
// level (the economy is recomputed by the scene afterwards).
void syncBuildingSlotsFromProfile();
// Hover and click in `BuildingId` order, the lower number first.
void handleBuildingInput(bool& mouseTaken);
void frameBuildingSlots();
void clearBuildingHovers();
// Adds the standing buildings to the depth draw list.
void renderBuildingSlots();

}  // namespace city
