/*
 * Creates the city's numbered trees, each with an overlay node, and puts them into the depth draw
 * list. A single shared effect, advanced once per frame, sets the alpha of all overlays, so they
 * brighten and fade together. The nodes and the effect come from `init`, which has to run before
 * the other hooks.
 */
#include "city/trees.h"

#include <algorithm>
#include <boost/format.hpp>

#include "city/city_scene.h"
#include "city/depth_draw_list.h"
#include "shell/game_config.h"
#include "shell/module_state.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"
#include "z_log.h"

namespace city {

namespace M_TREES {

namespace {
shell::ModuleState<Trees> g_trees;

// Asked at each drawing, so the trees vanish as soon as the upgrade counts; their nodes stay
// loaded.
bool givesWayToCastle(int i) {
    return shell::playerProfile().castle_upgrade > 0 && i >= kFirstCastleTree &&
           i < kFirstCastleTree + kCastleTrees;
}
}  // namespace

const Trees& trees() { return *g_trees; }

void init() {
    Trees& t = *g_trees;
    const zest::Lua::StackValue common = shell::gameConfigLua().global("m_common");
    const int wanted = common.isTable() ? common["num_trees"].toInt() : 0;
    if (wanted > kMaxTrees)
        ZLOGF(zest::kLogError,
              boost::format("m_common.num_trees is %1%; the city keeps the first %2%") % wanted %
                  kMaxTrees);
    // A negative number gives no trees, as does a missing table.
    t.count = std::max(0, std::min(wanted, kMaxTrees));
    for (int i = 0; i < t.count; ++i) {
        // Index 0 holds "m_tree_1".
        t.trees[i] = shell::createSceneNode((boost::format("m_tree_%1%") % (i + 1)).str());
        t.overlays[i] = shell::createSceneNode((boost::format("m_tree_anim_%1%") % (i + 1)).str());
    }
    t.shared.startNamed("m_trees_anim", zest::Fx::kDescriptorPos, zest::Fx::kDescriptorPos,
                        zest::Fx::kDescriptorPos, zest::Fx::kDescriptorPos);
}

void frame() { g_trees->shared.update(-1.0f); }

void render() {
    Trees& t = *g_trees;
    DepthDrawList& list = depthDrawList();
    const int alpha = static_cast<int>(t.shared.getAlpha());
    for (int i = 0; i < t.count; ++i) {
        if (givesWayToCastle(i)) continue;
        list.addAtNodeY(t.trees[i]);
        // A fully faded overlay is left out, its tree is not.
        if (alpha <= 0) continue;
        zest::Color color = t.overlays[i]->getColor();
        color.a = static_cast<float>(alpha) / 255.0f;
        t.overlays[i]->setColor(color);
        // The overlay takes over the tree's current angle each frame to stay aligned with it.
        t.overlays[i]->setAngle(t.trees[i]->getAngle());
        list.addAtNodeY(t.overlays[i]);
    }
}

void installHooks(ObjectHooks& hooks) {
    hooks.load = init;
    hooks.frame = frame;
    hooks.render = render;
}

}  // namespace M_TREES

}  // namespace city
