// The mouse cursor: the system arrow, or a scene node that follows the mouse.
// One holder node, made at start-up, sits on the top render layer at the
// mouse position and carries the current cursor node as its only child.
// Custom cursors are ordinary `NODES` entries named by the `CURSOR` table.
#pragma once

#include <string>

#include "z_node.h"

namespace zest {

// The render layer the game's render pass draws last.
constexpr int kCursorLayer = 10000;

// Makes the holder; called once by engine start-up.
void initCursor();
// Moves the holder to the mouse; called every frame before the game's frame
// function.
void updateCursor();

// Shows the node of `CURSOR[name]`; a name without a table is logged and the
// current cursor stays.
void setCursor(const std::string& name);
// Makes `node` the cursor. With `forceCustom` it is drawn (and the system
// arrow hidden) whatever the player chose.
void pushCursorNode(const NodePtr& node, bool forceCustom);
// `system`: hide the node cursor and show the system arrow; otherwise the
// reverse. With `remember` the choice goes into the engine configuration
// (and so into "config.lua").
void useSystemCursor(bool system, bool remember);
// Takes the cursor node off the holder and the scene and lets go of every
// cursor set so far; screens call it when they close.
void clearCursors();

// The holder (empty before `initCursor`).
NodePtr cursorHolder();
// How many cursors were set since the last clear.
int cursorCount();

}  // namespace zest
