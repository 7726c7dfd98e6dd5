// The opened picture: the centre panel of a completed hero slot, the hero's
// whole picture.
#pragma once

#include <string>

#include "z_node.h"
#include "z_types.h"

namespace wall {

struct PicOpen {
    bool shown = false;
    int slot = -1;
    std::string heroName;
    zest::PointF drawPos;
    zest::NodePtr picture;
};

namespace W_PIC_OPEN {
void init();
// The hero tube's selected slot's picture becomes the centre panel.
void show();
void hideWallPanel();
bool isShown();
void render();
const PicOpen& state();
}  // namespace W_PIC_OPEN

}  // namespace wall
