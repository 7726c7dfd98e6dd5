/*
 * Shows either the system arrow or a cursor node that follows the mouse. One holder node, kept in
 * a single shared record, carries the current cursor node as its child, so position, layer and
 * visibility are set on the holder. Setting a cursor swaps that child and then picks arrow or node
 * from the player's setting, unless the cursor forces the node. The frame loop moves the holder
 * after reading input.
 */
#include "z_cursor.h"

#include <utility>
#include <vector>

#include "platform/platform.h"
#include "z_config.h"
#include "z_core.h"
#include "z_input.h"
#include "z_log.h"
#include "z_lua.h"
#include "z_node_factory.h"
#include "z_readers.h"
#include "z_scene.h"

namespace zest {

namespace {

struct CursorEntry {
    NodePtr node;
    bool forceCustom;
};

struct CursorStack {
    NodePtr holder;
    // Keeps every cursor node set since the last clear alive; nothing else
    // reads it.
    std::vector<CursorEntry> list;
};

CursorStack& cursors() {
    static CursorStack stack;
    return stack;
}

// Holder and platform are checked separately, so the switch works for whichever of them exists.
void showSystemCursor(bool system) {
    CursorStack& c = cursors();
    if (c.holder) c.holder->setVisible(!system);
    // The platform has one switch for both: hiding its cursor leaves only
    // the node, showing it gives the arrow.
    if (platform::Platform* p = platformInterface()) p->setHideCursor(!system);
}

}  // namespace

void initCursor() {
    CursorStack& c = cursors();
    c.list.clear();
    c.holder = createEmptyNode();
}

void updateCursor() {
    CursorStack& c = cursors();
    if (!c.holder) return;
    PointF m = mousePosition();
    c.holder->setPosition(m.x, m.y);
}

void setCursor(const std::string& name) {
    Lua::StackValue all = Lua::State::instance().global("CURSOR");
    Lua::StackValue d = all.isTable() ? all[name] : all;
    if (!d.isTable()) {
        ZLOGF(kLogError, boost::format("cursor descriptor [%1%] not found") % name);
        return;
    }
    const std::string nodeName = luaToString(d["node"]);
    const bool forceCustom = d["force_custom"].toBool();
    pushCursorNode(createNode(nodeName), forceCustom);
}

void pushCursorNode(const NodePtr& node, bool forceCustom) {
    CursorStack& c = cursors();
    // Covers a cursor set before engine start-up has made the holder.
    if (!c.holder) initCursor();
    addToScene(c.holder);
    // The old child goes first, so that two cursors are never drawn together.
    c.holder->removeChildren(true);
    c.holder->addChild(node, true);
    c.holder->setLayer(kCursorLayer, true);
    c.list.push_back(CursorEntry{node, forceCustom});
    // Applied without remembering, so a forced cursor leaves the player's setting alone. With
    // `customCursor` off, a forced node hides the arrow, and the next unforced one brings it back.
    useSystemCursor(!engineConfig().customCursor, false);
    if (forceCustom) showSystemCursor(false);
}

void useSystemCursor(bool system, bool remember) {
    showSystemCursor(system);
    // Changes the record that `saveConfig` writes, so the choice lasts into the next run.
    if (remember) engineConfig().customCursor = !system;
}

// Keeps the holder for the next cursor and does not touch the arrow's visibility.
void clearCursors() {
    CursorStack& c = cursors();
    if (c.holder) c.holder->removeChildren(true);
    c.list.clear();
}

NodePtr cursorHolder() { return cursors().holder; }
int cursorCount() { return static_cast<int>(cursors().list.size()); }

}  // namespace zest
