// The trees of the city map: each a picture with an overlay over it, and one
// shared effect ("m_trees_anim", never drawn) whose alpha makes every
// overlay sway at once. Trees 21 to 24 stand where the castle grows and go
// once it has its first upgrade. The trees take no input.
#pragma once

#include <array>

#include "z_fx.h"
#include "z_node.h"

namespace city {

struct ObjectHooks;

namespace M_TREES {

constexpr int kMaxTrees = 100;
// Trees 21 to 24 (1-based) give way to the castle.
constexpr int kFirstCastleTree = 20;
constexpr int kCastleTrees = 4;

struct Trees {
    int count = 0;
    std::array<zest::NodePtr, kMaxTrees> trees, overlays;
    zest::Fx shared;
};

// Once at start-up: `m_common.num_trees` trees (at most 100) and the shared
// effect.
void init();
void frame();
void render();

const Trees& trees();

// The trees' place in the scene's passes.
void installHooks(ObjectHooks& hooks);

}  // namespace M_TREES

}  // namespace city
