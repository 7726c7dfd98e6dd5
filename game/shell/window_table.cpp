/*
 * Keeps two parallel arrays indexed by window number: pass flags that say whether a window is
 * open, and the handlers each pass calls. Opening and closing touch only the flags, so handlers
 * outlive a close and registering alone opens nothing. runWindowHandler does not consult the
 * flags, so a caller must test them first through isUpdateEnabled and its siblings.
 */
#include "shell/window_table.h"

#include "shell/module_state.h"
#include "z_log.h"

namespace shell {

namespace {

struct WindowHandlers {
    WindowHandler update = nullptr;
    WindowHandler frame = nullptr;
    WindowHandler render = nullptr;
};

struct WindowTable {
    WindowTableEntry table[kWindowTableSize];
    WindowHandlers handlers[kWindowTableSize];
};
shell::ModuleState<WindowTable> g_windows;

bool validId(WindowId id) { return windowNumber(id) >= 0 && windowNumber(id) < kWindowTableSize; }

// Ids from code outside the table would index past it.
bool checkedId(WindowId id) {
    if (validId(id)) return true;
    ZLOGF(zest::kLogError,
          boost::format("window id %1% is outside the window table") % windowNumber(id));
    return false;
}

// Indexes without a check, so the id must have passed validId: -1 or 50 would reach outside the
// array.
WindowTableEntry& entry(WindowId id) { return g_windows->table[windowNumber(id)]; }
WindowHandlers& handlers(WindowId id) { return g_windows->handlers[windowNumber(id)]; }

}  // namespace

void registerWindowHandlers(WindowId id, WindowHandler update, WindowHandler frame,
                            WindowHandler render) {
    if (!checkedId(id)) return;
    handlers(id).update = update;
    handlers(id).frame = frame;
    handlers(id).render = render;
}

void clearWindowHandlers() {
    // The flags stay as they are: a window still open then runs steps that do nothing and answer
    // true.
    for (WindowHandlers& h : g_windows->handlers) h = WindowHandlers();
}

bool runWindowHandler(WindowId id, WindowPass pass) {
    // Answers true because false would end the program; unlike opening or registering, a bad id is
    // not logged here.
    if (!validId(id)) return true;
    const WindowHandlers& h = handlers(id);
    const WindowHandler handler = pass == WindowPass::Update  ? h.update
                                  : pass == WindowPass::Frame ? h.frame
                                                              : h.render;
    return handler ? handler() : true;
}

void clearWindowTable() {
    for (WindowTableEntry& e : g_windows->table) e = WindowTableEntry();
}

void openWindow(WindowId id) {
    if (!checkedId(id)) return;
    entry(id).update = entry(id).frame = entry(id).render = true;
}

void closeWindow(WindowId id) {
    if (!checkedId(id)) return;
    entry(id) = WindowTableEntry();
}

bool isWindowOpen(WindowId id) {
    // The range test comes first and stops the flags from being indexed, so a bad id reads as
    // closed.
    return validId(id) && (entry(id).update || entry(id).frame || entry(id).render);
}

bool isWindowClosed(WindowId id) { return !isWindowOpen(id); }

bool isUpdateEnabled(WindowId id) { return validId(id) && entry(id).update; }
bool isFrameEnabled(WindowId id) { return validId(id) && entry(id).frame; }
bool isRenderEnabled(WindowId id) { return validId(id) && entry(id).render; }

}  // namespace shell
