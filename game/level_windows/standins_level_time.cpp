// STAND-IN: see standins_level_time.h.
#include "level_windows/standins_level_time.h"

#include "level/level_context.h"
#include "level_windows/window_texts.h"

namespace level_windows {

int levelTimeOfTimerPanel() {
    const level::LevelContext& c = level::levelContext;
    const int ttime =
        field(field(configTable("levels_timer"), c.levelName.c_str()), "ttime").toInt();
    // A ttime of 90 becomes 90000 in a timed level but stays 90 in a puzzle level, where it counts
    // turns.
    return c.levelModeName == "puzzle" ? ttime : ttime * 1000;
}

}  // namespace level_windows
