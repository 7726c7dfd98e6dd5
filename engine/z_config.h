// The engine settings that survive between runs in "config.lua" in the user
// data folder.
#pragma once

#include <string>

namespace zest {

struct EngineConfig {
    int screenWidth = 800;
    int screenHeight = 600;
    int screenBpp = 32;
    bool fullscreen = false;
    bool customCursor = false;
    int soundVolume = 0;  // 0..100, held there when read and when applied
    int musicVolume = 0;
};

// The one engine-wide record; parts read and change it while the program runs.
EngineConfig& engineConfig();

// Puts the engine defaults into the record (800x600x32, windowed, system
// cursor, both volumes 0).
void setEngineDefaults();

// Removes the temporary files an interrupted save left in the user data
// folder, then reads "config.lua" from it as data (nothing in it can reach
// the system, and nothing but its CONFIG table is taken) and lets CONFIG
// override the record. A missing or broken file (a broken one is kept
// aside), or one without a CONFIG table, keeps every value (logged);
// a missing key reads as 0 or false, except a missing or non-positive screen
// width or height, which keeps its value (logged as a Warning). A volume
// outside 0..100 is held at the nearer end (logged as a Warning).
void loadConfig();

// Writes the record to "config.lua" in the user data folder; writes nothing
// when no user data folder was chosen.
void saveConfig();

// What saveConfig writes, and where: "config.lua" in the user data folder,
// or "" when none was chosen. A caller that saves it on its own (to know
// whether it got through) writes the same text.
std::string configText();
std::string configFilePath();

}  // namespace zest
