// The castle on the city map: its main picture with the parts the player
// chose at each upgrade drawn around it (`m_castle.<part>.nodes_small`, each
// node by its depth mode), a lit cover with a sparkle under the mouse, its
// hover text ("castle_place" until the second upgrade, then "castle"), and
// a click that leads to the castle window behind the city map or the main
// menu. When that window closes the castle takes its parts from the profile
// again and, when a part was built, starts the castle fireworks.
//
// Which parts stand follows the profile's non-empty `castle_name` entries
// below `m_castle.max_upgrades`, not `castle_upgrade`. The profile is a
// user file: an entry that names no part of `m_castle` is logged and gives
// that upgrade no nodes.
#pragma once

#include <array>

#include "city/building_slots.h"
#include "city/hover_cover.h"
#include "z_node.h"

namespace city {

struct ObjectHooks;

namespace M_CASTLE {

constexpr int kMaxUpgrades = 50;  // the profile's `castle_name` entries
constexpr int kMaxPartNodes = 10;

struct Castle {
    bool isLoaded = false;
    zest::NodePtr mainNode;
    HoverCover hover;
    int upgrades = 0;  // `max_upgrades`, at most 50
    std::array<DepthNodeList<kMaxPartNodes>, kMaxUpgrades> parts;
};

// Once at start-up: the main node, the cover and sparkle, the parts and the
// hover text.
void load();
// The parts and the hover text from the profile again; with `celebrate`
// also the castle fireworks.
void setLevel(bool celebrate);
void handleInput();
void frame();
void render();

const Castle& castle();

// The castle's place in the scene's passes.
void installHooks(ObjectHooks& hooks);

}  // namespace M_CASTLE

}  // namespace city
