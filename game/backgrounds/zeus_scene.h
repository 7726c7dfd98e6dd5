// The temple scene ("g_back_zeus_night" and "g_back_zeus_day"): back and
// temple named by plain globals, two star spawners each behind a flag, the
// moon, trees and star blinks counted by the scenario, and leaf spawners
// whose tables the scenario names.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "backgrounds/cloud_layer.h"
#include "backgrounds/surf_spawner.h"
#include "z_node.h"

namespace backgrounds {

class ZeusScene {
public:
    static constexpr int kMaxTreesBig = 20;
    static constexpr int kMaxTreesSmall = 20;
    static constexpr int kMaxStarBlinks = 100;
    static constexpr int kMaxLeafSpawners = 10;

    bool load(int scenario);
    void render();
    // The items `render` draws now, by name.
    std::vector<std::string> drawList() const;

    int scenario() const { return scenario_; }
    const std::string& scenarioTable() const { return scenarioTable_; }
    int treesBig() const { return numTreeBig_; }
    int treesSmall() const { return numTreeSmall_; }
    int starBlinks() const { return numStarBlink_; }
    int leafSpawners() const { return numLeafEffect_; }
    bool hasStarBig() const { return hasStarBig_; }
    bool hasStarSmall() const { return hasStarSmall_; }
    const zest::NodePtr& starBlink(int i) const { return starBlinks_[i]; }
    const SurfSpawner& starBig() const { return starBig_; }
    const SurfSpawner& leafSpawner(int i) const { return leaves_[i]; }

private:
    // Draws (or, with `names`, lists) the scene in its order.
    void walk(std::vector<std::string>* names);

    int scenario_ = 0;
    std::string scenarioTable_;
    int numTreeBig_ = 0, numTreeSmall_ = 0, numStarBlink_ = 0;
    bool hasStarBig_ = false, hasStarSmall_ = false;
    int numLeafEffect_ = 0;
    CloudLayer cloudUp_, cloudDown_;
    SurfSpawner starBig_, starSmall_;
    std::array<SurfSpawner, kMaxLeafSpawners> leaves_;
    std::array<std::string, kMaxLeafSpawners> leafNames_;
    zest::NodePtr back_, temple_, moon_;
    std::array<zest::NodePtr, kMaxTreesBig> treesBig_;
    std::array<zest::NodePtr, kMaxTreesSmall> treesSmall_;
    std::array<zest::NodePtr, kMaxStarBlinks> starBlinks_;
};

}  // namespace backgrounds
