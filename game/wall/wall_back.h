// The hero wall's frame: border pieces and clouds drawn over the centre
// panels, and the name of the selected hero slot.
#pragma once

#include <array>
#include <string>

#include "z_node.h"
#include "z_text_node.h"

namespace wall {

struct WallBack {
    bool shown = false;
    int slot = -1;  // the slot whose name is shown
    std::string heroName;
    std::array<zest::NodePtr, 6> borders;  // in the order of their names
    std::array<zest::NodePtr, 3> clouds;
    zest::TextNodePtr nameText;
};

namespace W_BACK {
// Makes the frame's nodes afresh; no name shown yet.
void init();
void render();
// The name of the slot: the hero's, or the closed name while the slot is
// locked or its medallion is being opened.
void showHeroName(int slot);
const WallBack& state();
}  // namespace W_BACK

}  // namespace wall
