#include "level/level_context.h"

namespace level {

LevelContext levelContext;

void resetLevelContext() {
    LevelContext& c = levelContext;
    c.LevelMode = 0;
    c.levelMusicVolume = 0;
    c.levelPaused = false;
    c.progressSaved = false;
    c.levelLoaded = 0;
    c.levelRunning = false;
    c.levelMusic.clear();
    c.levelCalls.clear();
    c.levelEffects.clear();
    c.levelScript.reset();
    c.levelModeName = "normal";
    c.backgroundKey.clear();
    c.levelName.clear();
    c.levelMen = 0;
}

}  // namespace level
