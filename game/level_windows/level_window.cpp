/*
 * Pausing and resuming write one shared flag in the level context, so pauses do not nest. A dialog
 * built here only clears it on release; setting it takes a separate pauseLevel call.
 */
#include "level_windows/level_window.h"

#include "level/level_context.h"

namespace level_windows {

shell::Dialog levelDialog(shell::WindowId id) {
    shell::Dialog d(id);
    d.steps.release = resumeLevel;
    return d;
}

void pauseLevel() { level::levelContext().levelPaused = true; }

void resumeLevel() { level::levelContext().levelPaused = false; }

}  // namespace level_windows
