/*
 * Startup runs in a fixed order: find the content folder, configure the engine, initialise it, run
 * it and shut it down.
 */
#include "shell/entry.h"

#include "platform/platform.h"
#include "shell/content_folder.h"
#include "z_config.h"
#include "z_core.h"

namespace shell {

const char* const kGameName = "Tavolia 2";

namespace {

bool frame() { return false; }
bool render() { return false; }

}  // namespace

void configureEngine() {
    zest::setUpdateFunction(frame);
    zest::setRenderFunction(render);
    zest::setGameName(kGameName);
    zest::setIconId(101);
    zest::setUseLocalFolder(false);
    zest::setEngineDefaults();
    // Written after `setEngineDefaults`, so these values stand over whatever the defaults put
    // there.
    zest::EngineConfig& cfg = zest::engineConfig();
    cfg.screenWidth = 1024;
    cfg.screenHeight = 768;
    cfg.fullscreen = true;
    cfg.soundVolume = 50;
    cfg.musicVolume = 50;
}

int runGame() {
    if (enterContentFolder().empty()) {
        zest::platform::messageBox(
            "The game's content folder (data, with zest.lua) was not found beside the program.",
            "Error");
        return 1;
    }
    configureEngine();
    // A failed init skips the run but still reaches the shutdown, and the exit code is 0 either
    // way; 1 is returned just for the absent content folder.
    if (zest::engineInit()) zest::runEngine();
    zest::engineShutdown();
    return 0;
}

}  // namespace shell
