// The ground of the city map: the back picture, water, wells, river banks,
// the flowing river with its surf, the mountain and the bridge. It takes no
// input and has no time step: its nodes and surf spawners advance while the
// city scene draws them. Everything is drawn directly under the city's
// objects, except the mountain and the bridge, which sort among them in the
// depth draw list.
#pragma once

#include <array>

#include "backgrounds/surf_spawner.h"
#include "z_node.h"

namespace city {

namespace M_LANDSCAPE {

constexpr int kWells = 6;
constexpr int kCoasts = 4;
constexpr int kWaterFixes = 3;
constexpr int kSurfSpawners = 8;

struct Nodes {
    zest::NodePtr back, mountain, bridge, waterBack;
    std::array<zest::NodePtr, kWells> wellWater;
    std::array<zest::NodePtr, kCoasts> riverCoast;
    zest::NodePtr flowLight1, flowDark1, flowLight2, flowDark2;
    std::array<zest::NodePtr, kWaterFixes> waterFix;
    zest::NodePtr farWaterWave;
};

// Creates the nodes and reads the eight surf spawners from `m_common`: one
// from each light surf table, three from each dark one. A spawner table that
// is no Lua table ends the program (the binding throws).
void load();
// Draws the ground and the surf, then adds the mountain and the bridge to the
// depth draw list at their own y.
void render();

const Nodes& nodes();
const backgrounds::SurfSpawner& spawner(int index);

}  // namespace M_LANDSCAPE

}  // namespace city
