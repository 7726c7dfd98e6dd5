// The museum on the city map: a picture with three lights that lights up
// with a sparkle under the mouse and leads to the treasures hall, from the
// city map or from the main menu. Its hover text is "museum".
#pragma once

#include "city/hover_cover.h"
#include "z_node.h"

namespace city {

struct ObjectHooks;

namespace M_MUSEUM {

struct Museum {
    bool active = false;
    zest::NodePtr mainNode, light1, light2, light3;
    HoverCover hover;
};

// Once at start-up: the nodes, the sparkle and the hover text.
void init();
// With a new player, after the scene's hover texts were set up again.
void reset();
void handleInput();
void frame();
void render();

const Museum& museum();

// The museum's place in the scene's passes.
void installHooks(ObjectHooks& hooks);

}  // namespace M_MUSEUM

}  // namespace city
